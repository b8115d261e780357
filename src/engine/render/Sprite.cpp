/*
 * Builds sprites from textures, taking their scale from the file name, and traces their outlines
 * on demand.
 */
#include "engine/render/Sprite.h"

#include <charconv>

#include "engine/base/Log.h"

namespace engine {
namespace {

float DensityOf(const std::string& path) {
    const std::string stem = std::filesystem::path(path).stem();
    const std::size_t mark = stem.rfind('@');
    if (mark == std::string::npos) {
        return Sprite::DefaultPixelsPerUnit;
    }
    const char* end = stem.data() + stem.size();
    int density = 0;
    // The digits must reach the stem's end, so "a@2x" fails; "a@" and an overflowing number leave
    // density at 0 and fail too.
    if (std::from_chars(stem.data() + mark + 1, end, density).ptr != end || density <= 0) {
        throw ContentError(fmt::format("{}: expected the pixels to a unit after \"@\"", path));
    }
    return static_cast<float>(density);
}

}  // namespace

SpriteRef Sprite::Load(Assets& assets, const std::string& path) {
    return Create(assets.Load<Texture>(path), DensityOf(path));
}

SpriteRef Sprite::Create(TextureRef texture, float pixelsPerUnit) {
    return std::make_shared<Sprite>(std::move(texture), pixelsPerUnit);
}

const Outline& Sprite::outline() const {
    std::call_once(_traced, [this] {
        Guarded([this] { _outline = TraceOutline(_texture->ReadPixels()); });
        for (std::vector<Vec2>& loop : _outline) {
            for (Vec2& point : loop) {
                // From pixels to units, then from the corner to the pivot: at 100 pixels per unit
                // and 200 wide, x 150 becomes 1.5 - 1 = 0.5.
                point = point / _pixelsPerUnit + bounds().min;
            }
        }
    });
    return _outline;
}

}  // namespace engine
