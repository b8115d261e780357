#pragma once

#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Turns draw lists into pixels in a window, through SDL's renderer: one call for each batch.
class RenderDevice {
public:
    /// The window must outlive the device. Throws when the machine has no renderer with premultiplied alpha.
    RenderDevice(SDL_Window& window, bool waitForDisplay);

    /// All of it, in the middle of the window, should that be larger than the list's screen.
    void Draw(const DrawList& list);

    /// Brings the window up to date through a picture of the device's own, in which only what differs from the list
    /// last drawn this way is drawn again. False when nothing changed, and so there is nothing to present.
    bool DrawChanges(const DrawList& list);
    /// Has the next `DrawChanges` draw all of it: for a window that was covered, resized or moved, or a lost picture.
    void ForgetPicture() { _changes.Forget(); }
    /// The picture as `DrawChanges` last left it; throws when there is none.
    Image ReadPicture();
    [[nodiscard]] const ChangedAreas& changes() const { return _changes; }

    void Present();

    /// Draws apart from the window, at the list's own size.
    Image Capture(const DrawList& list);

    /// The window's, in pixels.
    [[nodiscard]] Vec2 size() const;

    TextureCache& textures() { return _textures; }

private:
    void TakeVertices(const DrawList& list);
    void DrawBatches(const DrawList& list);
    /// Only the batches that meet the area, and only within it.
    void DrawArea(const DrawList& list, const PixelRect& area);
    /// False when the device has no target to draw its own picture in, and so draws whole each time.
    bool HasPicture(glm::ivec2 size);
    void DropPicture();
    void ShowPicture(const DrawList& list);
    void Clip(const Rect& clip, const Rect& screen);
    /// Only the parts that may show within the area, if one is given.
    void DrawBatch(const DrawList& list, const DrawList::Batch& batch, const SDL_Rect* within = nullptr);
    void Send(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    /// The triangles' parts that one band of a picture shows, in `_bandVertices` and `_bandIndices`.
    void CutToBand(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const TextureCache::Band& band,
                   float height);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    TextureCache _textures;
    TextureCache::DeviceTexture _picture;
    glm::ivec2 _pictureSize{0};
    glm::ivec2 _windowShown{0};  ///< The window's size when the picture was last shown.
    bool _hasNoTargets = false;
    bool _hasShown = false;
    ChangedAreas _changes;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_Vertex> _bandVertices;
    std::vector<int> _bandIndices;
};

}  // namespace engine
