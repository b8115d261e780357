#include "engine/render/RenderDevice.h"

#include <stdexcept>

#include <SDL_hints.h>

namespace engine {
namespace {

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SdlPointer<SDL_Renderer, SDL_DestroyRenderer> OpenRenderer(SDL_Window& window, bool waitForDisplay) {
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> renderer(
        SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (waitForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)));
    if (!renderer || SDL_SetRenderDrawBlendMode(renderer.get(), PremultipliedBlend()) != 0) {
        throw std::runtime_error(fmt::format("Drawing needs OpenGL, which did not start: {}", SDL_GetError()));
    }
    return renderer;
}

}  // namespace

RenderDevice::RenderDevice(SDL_Window& window, bool waitForDisplay)
    : _renderer(OpenRenderer(window, waitForDisplay)), _textures(*_renderer) {}

void RenderDevice::Draw(const DrawList& list) {
    _textures.Sweep();
    const Pixel background = Pixel::From(list.background());
    SDL_SetRenderDrawColor(_renderer.get(), background.r, background.g, background.b, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(_renderer.get());

    const glm::ivec2 screen = glm::round(list.screen().max);
    const glm::ivec2 corner = (glm::ivec2(size()) - screen) / 2;
    const SDL_Rect viewport{corner.x, corner.y, screen.x, screen.y};
    SDL_RenderSetViewport(_renderer.get(), &viewport);

    TakeVertices(list);
    for (const DrawList::Batch& batch : list.batches()) {
        Clip(batch.clip, list.screen());
        DrawBatch(list, batch);
    }
}

void RenderDevice::Present() { SDL_RenderPresent(_renderer.get()); }

Image RenderDevice::Capture(const DrawList& list) {
    Image image(RoundToInt(list.screen().max.x), RoundToInt(list.screen().max.y));
    const auto fail = [&] {
        throw std::runtime_error(
            fmt::format("A picture of {}x{} cannot be taken: {}", image.width(), image.height(), SDL_GetError()));
    };
    // Ending the target turns the renderer back to the window.
    const TextureCache::DeviceTexture target(SDL_CreateTexture(
        _renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, image.width(), image.height()));
    if (!target || SDL_SetRenderTarget(_renderer.get(), target.get()) != 0) {
        fail();
    }
    Draw(list);
    if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                             image.width() * static_cast<int>(sizeof(Pixel))) != 0) {
        fail();
    }
    image.FlipRows();
    return image;
}

Vec2 RenderDevice::size() const {
    glm::ivec2 size(0);
    SDL_GetRendererOutputSize(_renderer.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

void RenderDevice::TakeVertices(const DrawList& list) {
    const float height = list.screen().max.y;
    _vertices.clear();
    for (const auto& [position, uv, color] : list.vertices()) {
        // SDL refuses a whole batch for one texture coordinate that rounding has put outside 0 to 1.
        _vertices.push_back(
            {{position.x, height - position.y}, {color.r, color.g, color.b, color.a}, {Clamp01(uv.x), Clamp01(uv.y)}});
    }
}

void RenderDevice::Clip(const Rect& clip, const Rect& screen) {
    const int left = RoundToInt(clip.min.x);
    const int top = RoundToInt(screen.max.y - clip.max.y);
    const SDL_Rect area{left, top, RoundToInt(clip.max.x) - left, RoundToInt(screen.max.y - clip.min.y) - top};
    SDL_RenderSetClipRect(_renderer.get(), clip == screen ? nullptr : &area);
}

void RenderDevice::DrawBatch(const DrawList& list, const DrawList::Batch& batch) {
    const auto vertices = std::span(_vertices).subspan(batch.firstVertex, batch.vertexCount);
    SDL_Texture* texture = nullptr;
    if (batch.texture != nullptr) {
        const TextureCache::Copy& copy = _textures.Get(*batch.texture);
        texture = copy.texture.get();
        if (texture == nullptr) {
            return;
        }
        // A backdrop is most of a frame's pixels, and needs no blending.
        const auto isOpaque = [](const SDL_Vertex& vertex) { return vertex.color.a == SDL_ALPHA_OPAQUE; };
        const bool covers = copy.opaque && std::ranges::all_of(vertices, isOpaque);
        SDL_SetTextureBlendMode(texture, covers ? SDL_BLENDMODE_NONE : PremultipliedBlend());
    }
    SDL_RenderGeometry(_renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()),
                       &list.indices()[batch.firstIndex], static_cast<int>(batch.indexCount));
}

}  // namespace engine
