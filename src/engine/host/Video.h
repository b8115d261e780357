#pragma once

#include <SDL_video.h>

#include "engine/render/SdlPointer.h"

namespace engine {

using SdlWindow = SdlPointer<SDL_Window, SDL_DestroyWindow>;

/// Keeps SDL's video and events running while it lives. Several may; the first one chooses the driver.
class Video {
public:
    enum class Driver { Desktop, Offscreen };

    /// Throws with a message for the player when the driver does not start.
    explicit Video(Driver driver);
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    /// Hidden, and ready for OpenGL. Throws when there can be none.
    [[nodiscard]] SdlWindow OpenWindow(const char* title, int width, int height, Uint32 flags = 0) const;
};

/// The frames a second that the window's display shows: its mode's rate, or 60 when it reports none.
int RefreshRate(SDL_Window& window);

}  // namespace engine
