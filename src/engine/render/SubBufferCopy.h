#pragma once

#include <memory>
#include <span>

#include <SDL_video.h>

#include "engine/render/Image.h"

namespace engine {

/// Presents parts of a window's back buffer, where the window system can copy a rectangle of it to the screen. The
/// buffer is then never swapped, so it keeps its picture from one frame to the next: a frame is drawn into it where it
/// changed, and only those areas are copied. The render device owns one, when its window's system offers the copy.
class SubBufferCopy {
public:
    /// None when the window's system cannot copy part of a buffer, or the window's renderer does not draw through it.
    static std::unique_ptr<SubBufferCopy> For(SDL_Window& window);

    virtual ~SubBufferCopy() = default;

    /// Shows the rectangles of what has been drawn, in the window's pixels from its bottom left. What was drawn must
    /// have been sent to the driver. False when the window system refused them, as it may for a window that is being
    /// resized: the window then needs a whole picture, swapped in.
    virtual bool Present(std::span<const PixelRect> areas) = 0;

    /// What the window shows in the rectangle, from the display, as the player sees it.
    [[nodiscard]] virtual Image Read(const PixelRect& area) const = 0;
};

}  // namespace engine
