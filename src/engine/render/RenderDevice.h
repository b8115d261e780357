#pragma once

#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Turns draw lists into pixels in a window, through SDL's renderer: one call for each batch.
class RenderDevice {
public:
    /// The window must outlive the device. Throws when the machine has no renderer with premultiplied alpha.
    RenderDevice(SDL_Window& window, bool waitForDisplay);

    /// In the middle of the window, should that be larger than the list's screen.
    void Draw(const DrawList& list);
    void Present();

    /// Draws apart from the window, at the list's own size.
    Image Capture(const DrawList& list);

    /// The window's, in pixels.
    [[nodiscard]] Vec2 size() const;

    TextureCache& textures() { return _textures; }

private:
    void TakeVertices(const DrawList& list);
    void Clip(const Rect& clip, const Rect& screen);
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch);
    void Send(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    /// The triangles' parts that one band of a picture shows, in `_bandVertices` and `_bandIndices`.
    void CutToBand(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const TextureCache::Band& band,
                   float height);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    TextureCache _textures;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_Vertex> _bandVertices;
    std::vector<int> _bandIndices;
};

}  // namespace engine
