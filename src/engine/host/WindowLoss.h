#pragma once

#include <SDL_video.h>

namespace engine {

/// Notices that another program destroyed the game's window, as a window manager gone wrong or `xdotool windowclose`
/// may do. Under X11 every later request about that window fails, and the display library's answer to a failed
/// request is to end the process on the spot, with nothing saved. This takes those failures instead, so that the game
/// can leave in order. It also hears of the window's destruction as it is read among the window's events, so that the
/// hiding and the loss of focus that come with it can be told apart from a player's.
class WindowLoss {
public:
    WindowLoss() = default;

    /// Takes in the failures of the requests that the window's own end makes, which would otherwise come after SDL has
    /// given the display library its own answer back. So it must outlive the window.
    ~WindowLoss();
    WindowLoss(const WindowLoss&) = delete;
    WindowLoss& operator=(const WindowLoss&) = delete;

    /// Does nothing for a window that is not an X11 one.
    void Watch(SDL_Window* window);

    /// Whether the window was found gone since the last call; the events read since came with its end.
    [[nodiscard]] bool happened() const;

private:
    void* _display = nullptr;
};

}  // namespace engine
