#pragma once

#include <optional>

#include <SDL_events.h>

#include "engine/base/Math.h"

namespace engine {

class World;

/// Tells a world what happens to its window: the mouse and the first finger are its touch, minimising pauses it and
/// closing asks it to quit.
class WindowEvents {
public:
    explicit WindowEvents(World& world) : _world(world) {}

    // The window's size in the desktop's points and in pixels, which differ on a dense display. The world's screen
    // stands in its middle.
    Vec2 windowPoints{1};
    Vec2 windowPixels{1};

    void Handle(const SDL_Event& event);

private:
    void HandleWindow(const SDL_WindowEvent& event);
    void HandleButton(const SDL_MouseButtonEvent& event);
    void HandleMotion(const SDL_MouseMotionEvent& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void CancelTouch();

    /// From shares of the window's width and height, counted from its top left.
    [[nodiscard]] Vec2 ToScreen(Vec2 share) const;

    World& _world;
    bool _mouseIsDown = false;
    std::optional<SDL_FingerID> _finger;
};

}  // namespace engine
