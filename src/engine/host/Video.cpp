/*
 * Starts SDL's video, either unseen or on a desktop, opens windows on it and tells their display's
 * refresh rate. Both ways of starting set their hints first, because SDL reads the driver's name
 * as it starts, and turn a failure into an exception with SDL's message. SDL counts the starts, so
 * each Video that was built owes one quit.
 */
#include "engine/host/Video.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/core.h>

namespace engine {
namespace {

constexpr int CommonRefreshRate = 60;

void StartOffscreen() {
    // Nobody reads the events, so a signal that was turned into one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The override priority wins over a driver named in the environment, to which a plain
    // SDL_SetHint yields.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Reset even after a failure, so that a later StartOnDesktop finds the environment's choice
    // and not the offscreen driver.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (!started) {
        throw std::runtime_error(fmt::format("Drawing without a window did not start: {}", SDL_GetError()));
    }
}

void StartOnDesktop() {
    // Left to itself SDL falls back on drivers that show nothing, and the game would run unseen.
    if (const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER); asked == nullptr || *asked == '\0') {
        const bool hasWayland = SDL_getenv("WAYLAND_DISPLAY") != nullptr;
        // SDL tries the names from left to right, so Wayland itself gets its turn when X11 does
        // not start.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, hasWayland ? "x11,wayland" : "x11", SDL_HINT_OVERRIDE);
    }
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // A finger would otherwise come a second time as a mouse event, beside the touch that
    // WindowEvents handles.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(
            fmt::format("There is no display to open a window on ({}). Start the game from a desktop, or set DISPLAY.",
                        SDL_GetError()));
    }
}

}  // namespace

Video::Video(Driver driver) { driver == Driver::Offscreen ? StartOffscreen() : StartOnDesktop(); }

Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

// NOLINTNEXTLINE(readability-convert-member-functions-to-static): only a running video can open one.
SdlWindow Video::OpenWindow(const char* title, int width, int height, Uint32 flags) const {
    SdlWindow window(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                      flags | SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    if (!window) {
        throw std::runtime_error(fmt::format("A window with OpenGL cannot be opened: {}", SDL_GetError()));
    }
    return window;
}

int RefreshRate(SDL_Window& window) {
    SDL_DisplayMode mode;
    const int display = SDL_GetWindowDisplayIndex(&window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0 || mode.refresh_rate <= 0) {
        return CommonRefreshRate;
    }
    return mode.refresh_rate;
}

}  // namespace engine
