#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include <SDL_render.h>

#include "engine/render/ChangedAreas.h"
#include "engine/render/DrawList.h"
#include "engine/render/SubBufferCopy.h"
#include "engine/render/TextureCache.h"

namespace engine {

/// Turns draw lists into pixels in a window, through SDL's renderer: one call for each batch.
class RenderDevice {
public:
    /// How `DrawChanges` brings the window up to date.
    enum class Drawing {
        /// Straight in the window's buffer where the window system can present part of it, else through a picture.
        ByChanges,
        /// In a picture of the device's own, which is then copied into the window whole.
        ThroughPicture,
        /// Every frame whole, whether it changed or not: to measure the others by.
        Whole,
    };

    /// The window must outlive the device. Throws when the machine has no renderer with premultiplied alpha.
    RenderDevice(SDL_Window& window, bool waitForDisplay, Drawing drawing = Drawing::ByChanges);
    ~RenderDevice();
    RenderDevice(const RenderDevice&) = delete;
    RenderDevice& operator=(const RenderDevice&) = delete;

    /// All of it, in the middle of the window, should that be larger than the list's screen.
    void Draw(const DrawList& list);

    /// Brings the window up to date, drawing again only what differs from the list last drawn this way. False when
    /// nothing changed, and so there is nothing to present.
    bool DrawChanges(const DrawList& list);
    /// Has the next `DrawChanges` draw all of it: for a window that was covered, resized or moved, or a lost picture.
    void ForgetPicture() { _changes.Forget(); }
    /// The list's screen as `DrawChanges` last left it, and as the window shows it once presented; throws when there
    /// is nothing to read.
    Image ReadPicture();
    [[nodiscard]] const ChangedAreas& changes() const { return _changes; }
    /// True when frames are drawn into the window's own buffer, and only their changes presented.
    [[nodiscard]] bool drawsInWindow() const { return _inWindow != nullptr; }

    /// Shows what was drawn: where frames are drawn in the window, only the areas that changed.
    void Present();

    /// Draws apart from the window, at the list's own size.
    Image Capture(const DrawList& list);

    /// The window's, in pixels.
    [[nodiscard]] Vec2 size() const;

    TextureCache& textures() { return _textures; }

private:
    /// All of the list, in the middle of the target.
    void Paint(const DrawList& list);
    bool DrawChangesInWindow(const DrawList& list);
    bool DrawChangesThroughPicture(const DrawList& list);
    /// Where the list's screen lies in the window, in the window's pixels from the bottom left.
    [[nodiscard]] PixelRect PlaceInWindow(const DrawList& list) const;
    void TakeVertices(const DrawList& list);
    void DrawBatches(const DrawList& list);
    /// Only the shapes that meet the area and are not hidden there, and only within it.
    void DrawArea(const DrawList& list, const PixelRect& area);
    /// The last shape of the list that hides all that lies under it in the area, if one does.
    std::optional<std::size_t> TopCover(const DrawList& list, const Rect& area);
    bool IsWhollyOpaque(const Texture& texture);
    /// False when the device has no target to draw its own picture in, and so draws whole each time.
    bool HasPicture(glm::ivec2 size);
    void DropPicture();
    void ShowPicture(const DrawList& list);
    void Clip(const Rect& clip, const Rect& screen);
    /// The batch's triangles of `indices`; only the parts that may show within the area, if one is given.
    void DrawBatch(const DrawList::Batch& batch, std::span<const int> indices, const SDL_Rect* within = nullptr);
    void Send(SDL_Texture* texture, std::span<const SDL_Vertex> vertices, std::span<const int> indices);
    /// The triangles' parts that one band of a picture shows, in `_bandVertices` and `_bandIndices`.
    void CutToBand(std::span<const SDL_Vertex> vertices, std::span<const int> indices, const TextureCache::Band& band,
                   float height);

    SdlPointer<SDL_Renderer, SDL_DestroyRenderer> _renderer;
    Drawing _drawing;
    std::unique_ptr<SubBufferCopy> _inWindow;
    std::vector<PixelRect> _toPresent;  ///< Where frames are drawn in the window: what the next present shows.
    PixelRect _placeShown;              ///< Where the window last showed the list's screen.
    bool _swapNext = false;             ///< The next present swaps the buffer in, whole, as after a resize.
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
    std::vector<int> _areaIndices;
};

}  // namespace engine
