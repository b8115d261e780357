#pragma once

#include <limits>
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
    /// How many of the list's shapes, from the first, lie in the picture of what is under the changes, from which
    /// each changed area is copied before what lies over them is drawn; 0 while there is none.
    [[nodiscard]] std::size_t shapesUnderChanges() const { return _under.drawn ? _under.end : 0; }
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
    /// Those of the shapes from `fromShape` to before `endShape`.
    void DrawBatches(const DrawList& list, std::size_t fromShape = 0,
                     std::size_t endShape = std::numeric_limits<std::size_t>::max());
    /// Only the shapes that meet the area and are not hidden there, and only within it.
    void DrawArea(const DrawList& list, const PixelRect& area);
    /// The last shape of the list that hides all that lies under it in the area, if one does.
    std::optional<std::size_t> TopCover(const DrawList& list, const Rect& area);
    bool IsWhollyOpaque(const Texture& texture);
    /// Watches the shapes under the frame's changes, and drops their picture once a change reaches into it. True when
    /// they have rested for a while, and a picture of them is to be drawn now, under `_under.end`.
    bool IsUnderDue();
    bool HasUnderTexture(glm::ivec2 screen);
    /// In the texture of its own.
    bool DrawUnder(const DrawList& list);
    /// All of the list in the window, and what lies under its changes read from there on the way.
    void PaintOverUnder(const DrawList& list);
    /// For a frame drawn whole, or any other way in which the shapes under its changes may have changed unseen.
    void DropUnder();
    /// All of the target, in the list's background.
    void Clear(const DrawList& list);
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
    /// The shapes that lie under those that change, and have rested, drawn once: an area is copied from it, and only
    /// what lies over them is drawn again.
    struct Under {
        TextureCache::DeviceTexture texture;
        glm::ivec2 size{0};
        std::size_t end = 0;  ///< The shapes before this one of the list are in it.
        bool drawn = false;
        bool failed = false;        ///< The device has no target for it.
        std::vector<Pixel> pixels;  ///< As read from the window.
        /// Over the frames watched since the last look: the lowest first change, and whether none reached into it.
        std::size_t lowest = std::numeric_limits<std::size_t>::max();
        int watched = 0;
        bool steady = true;
    } _under;
    std::vector<SDL_Vertex> _vertices;
    std::vector<SDL_Vertex> _bandVertices;
    std::vector<int> _bandIndices;
    std::vector<int> _areaIndices;
};

}  // namespace engine
