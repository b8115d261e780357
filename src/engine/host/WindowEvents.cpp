/*
 * Turns SDL's events into calls on a world, its Input and its Keyboard. Handle sorts them by type,
 * and the pointer handlers take a position as a share of the window and bring it through ToScreen
 * to the world's pixels, so windowPoints and windowPixels must be up to date first. _mouseIsDown
 * and _finger record who holds the one touch.
 */
#include "engine/host/WindowEvents.h"

#include "engine/scene/Input.h"
#include "engine/scene/Keyboard.h"

namespace engine {
namespace {

Key KeyOf(SDL_Keycode code) {
    switch (code) {
        case SDLK_F1: return Key::F1;
        case SDLK_F2: return Key::F2;
        case SDLK_F3: return Key::F3;
        case SDLK_F4: return Key::F4;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_ESCAPE: return Key::Escape;
        // What a key writes comes apart from its press, as SDL_TEXTINPUT, so other keys are
        // dropped here.
        default: return Key::None;
    }
}

}  // namespace

void WindowEvents::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: _world.RequestQuit(); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleButton(event.button); break;
        case SDL_MOUSEMOTION: HandleMotion(event.motion); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_KEYDOWN: HandleKey(event.key); break;
        case SDL_TEXTINPUT: _world.Get<Keyboard>().Type(event.text.text); break;
        default: break;
    }
}

void WindowEvents::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_HIDDEN:
        case SDL_WINDOWEVENT_MINIMIZED:
            CancelTouch();
            _world.SetPaused(true);
            break;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_RESTORED: _world.SetPaused(false); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: _world.SetFocused(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            CancelTouch();  // Its release would go to another window.
            _world.SetFocused(false);
            break;
        case SDL_WINDOWEVENT_LEAVE: _world.Get<Input>().hoverPosition.reset(); break;
        default: break;
    }
}

void WindowEvents::HandleButton(const SDL_MouseButtonEvent& event) {
    // A finger that holds the touch shuts the mouse button out, as a held button shuts out a new
    // finger in HandleFinger.
    if (event.button != SDL_BUTTON_LEFT || _finger) {
        return;
    }
    const Vec2 point = ToScreen(Vec2(event.x, event.y) / windowPoints);
    _mouseIsDown = event.type == SDL_MOUSEBUTTONDOWN;
    _mouseIsDown ? _world.Get<Input>().Press(point) : _world.Get<Input>().Release(point);
}

void WindowEvents::HandleMotion(const SDL_MouseMotionEvent& event) {
    const Vec2 point = ToScreen(Vec2(event.x, event.y) / windowPoints);
    _world.Get<Input>().hoverPosition = point;
    if (_mouseIsDown) {
        _world.Get<Input>().Move(point);
    }
}

void WindowEvents::HandleFinger(const SDL_TouchFingerEvent& event) {
    Input& input = _world.Get<Input>();
    const Vec2 point = ToScreen({event.x, event.y});
    if (event.type == SDL_FINGERDOWN && !_finger && !_mouseIsDown) {
        _finger = event.fingerId;
        input.Press(point);
    } else if (event.type == SDL_FINGERMOTION && _finger == event.fingerId) {
        input.Move(point);
    } else if (event.type == SDL_FINGERUP && _finger == event.fingerId) {
        _finger.reset();
        input.Release(point);
    }
}

void WindowEvents::HandleKey(const SDL_KeyboardEvent& event) {
    const Key key = KeyOf(event.keysym.sym);
    // The range needs F1 to F4 to stand together in Key. Other keys may repeat.
    const bool isSwitch = key >= Key::F1 && key <= Key::F4;  // Held down, it would flicker.
    if (key != Key::None && !(isSwitch && event.repeat != 0)) {
        _world.Get<Keyboard>().Press(key);
    }
}

void WindowEvents::CancelTouch() {
    // With both cleared, a motion that still arrives from the old touch no longer moves anything
    // in Input.
    _mouseIsDown = false;
    _finger.reset();
    _world.Get<Input>().Cancel();
}

// Flips y to count from the bottom, scales to pixels and takes off the bar on each side. In a
// window of 1000 by 800 with a screen of 600 by 800, the share (0.5, 0.25) gives (500, 600) less
// (200, 0), so (300, 600). A point on the left bar comes out negative; nothing clamps it here.
Vec2 WindowEvents::ToScreen(Vec2 share) const {
    return Vec2(share.x, 1 - share.y) * windowPixels - (windowPixels - _world.screenSize()) / 2.0F;
}

}  // namespace engine
