/*
 * InitTexture copies the sprite's pixels into a texture of the card's own and counts the mud
 * texels; until it succeeds, erasing does nothing. EraseAtWorldPos turns a world point into a
 * texel, Erase clears a disc around it, and CheckCompletion compares the running count with the
 * total. Completion fades the card and is announced once, after which EraseAtWorldPos refuses
 * further work.
 */
#include "minigames/scratch_card/ScratchCard.h"

#include <cmath>

#include "core/util/scene/AnimationExtensions.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<ScratchCard>("ScratchCard");

constexpr std::uint8_t FaintAlpha = 10;  ///< Texels at or below it are not mud.
constexpr float FadeSeconds = 0.2F;

/// To the nearest, a half to the even neighbour.
int NearestTexel(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

void ScratchCard::Describe(engine::Fields& fields) {
    fields("brushRadius", brushRadius);
    fields("completionThreshold", completionThreshold);
    fields("OnEventScratchCompleted", OnEventScratchCompleted);
}

void ScratchCard::InitTexture() {
    _sr = object().GetComponent<engine::SpriteRenderer>();
    if (!_sr) {
        Log::Error("MISSING SpriteRenderer!");
        return;
    }
    const engine::SpriteRef source = _sr->sprite;
    if (!source) {
        Log::Error("SpriteRenderer has NO sprite!");
        return;
    }
    engine::Image pixels;
    try {
        pixels = source->texture()->ReadPixels();
    } catch (const std::exception& failure) {
        Log::Error("Texture '{}' KHÔNG có Read/Write Enabled! Vào Import Settings → bật 'Read/Write'. Chi tiết: {}",
                   source->texture()->name(), failure.what());
        return;
    }
    _texW = pixels.width();
    _texH = pixels.height();
    _totalOpaque = static_cast<int>(
        std::ranges::count_if(pixels.pixels(), [](const engine::Pixel& texel) { return texel.a > FaintAlpha; }));
    // Erasing writes to this copy, so the source texture keeps its pixels.
    _mudTex = engine::Texture::Create(std::move(pixels), source->texture()->name());

    const int texels = _texW * _texH;
    Log::Info("InitTexture OK — size={}x{}, opaquePixels={}/{} ({:.1f}% có alpha)", _texW, _texH, _totalOpaque, texels,
              texels > 0 ? 100.0 * _totalOpaque / texels : 0.0);
    if (_totalOpaque == 0) {
        Log::Error(
            "Texture bùn có 0 pixel alpha > 10! Kiểm tra sprite có đúng là PNG có transparency chưa, và Texture Type "
            "phải là 'Sprite (2D and UI)', không phải Default.");
    }
    _sr->sprite = engine::Sprite::Create(_mudTex, source->pixelsPerUnit());
    Log::Info("Sprite replaced — pixelsPerUnit={}, bounds={}", _sr->sprite->pixelsPerUnit(), _sr->sprite->size());
}

bool ScratchCard::EraseAtWorldPos(Vec3 world) {
    if (_completed || !_mudTex) {
        return false;
    }
    const Vec3 local = transform().InverseTransformPoint(world);
    const float pixelsPerUnit = _sr->sprite->pixelsPerUnit();
    // The local origin is taken as the picture's centre. At 100 pixels per unit and 256 texels
    // across, a local x of 0.5 gives 50 + 128 = 178.
    const int column = NearestTexel(local.x * pixelsPerUnit + static_cast<float>(_texW) * 0.5F);
    const int row = NearestTexel(local.y * pixelsPerUnit + static_cast<float>(_texH) * 0.5F);
    if (column < 0 || column >= _texW || row < 0 || row >= _texH) {
        return false;
    }
    return Erase(column, row);
}

bool ScratchCard::Erase(int cx, int cy) {
    if (!_mudTex) {
        return false;
    }
    const int r = brushRadius;
    bool changed = false;
    // The bounds clip the square around the disc to the texture, so at() gets valid indices near
    // an edge: with a radius of 40 and a cx of 10, i starts at -10, not -40.
    for (int j = std::max(-r, -cy); j <= std::min(r, _texH - 1 - cy); ++j) {
        for (int i = std::max(-r, -cx); i <= std::min(r, _texW - 1 - cx); ++i) {
            if (i * i + j * j > r * r) {
                continue;
            }
            engine::Pixel& texel = _mudTex->at(cx + i, cy + j);
            // A cleared texel has alpha 0 and fails this test from then on, so a second pass over
            // it is not counted again.
            if (texel.a > FaintAlpha) {
                texel.a = 0;
                ++_scratchedCount;
                changed = true;
            }
        }
    }
    if (!changed) {
        return false;
    }
    _mudTex->Apply({cx - r, cy - r, 2 * r + 1, 2 * r + 1});
    CheckCompletion();
    return true;
}

void ScratchCard::CheckCompletion() {
    // A picture with no mud never completes; the test also keeps the division below from a zero
    // divisor.
    if (_totalOpaque == 0 || _completed) {
        return;
    }
    const float ratio = static_cast<float>(_scratchedCount) / static_cast<float>(_totalOpaque);
    // With 1000 mud texels and a threshold of 0.75, the card completes once 750 are cleared.
    if (ratio < completionThreshold) {
        return;
    }
    if (_sr) {
        SpriteRendererExtension::FadeWithTime(*_sr, 0, FadeSeconds);
    }
    Log::Info("COMPLETE! ratio={:.2f}", ratio);
    // Set before the notifications, so a listener that erases again can't complete the card twice.
    _completed = true;
    Call(OnScratchCompleted);
    OnEventScratchCompleted.Raise();
}

void ScratchCard::Cleanup() {
    if (!_mudTex) {
        return;
    }
    // The sprite is dropped just when it still shows the card's own texture; one set since then
    // stays.
    if (_sr && _sr->sprite && _sr->sprite->texture() == _mudTex) {
        _sr->sprite = nullptr;
    }
    _mudTex.reset();
}

}  // namespace game
