/*
 * Learns in two ways that an X11 window is gone: from a failed request that names it and from its
 * DestroyNotify event. Both set the flag lost, which happened() reads and clears. The state is
 * global because Xlib and SDL take plain functions as handlers.
 */
#include "engine/host/WindowLoss.h"

#include <atomic>
#include <utility>

#include <SDL_events.h>
#include <SDL_syswm.h>

#include "engine/base/Log.h"

namespace engine {
namespace {

#if defined(SDL_VIDEO_DRIVER_X11)

std::atomic<XID> watchedWindow = 0;
std::atomic<bool> lost = false;
XErrorHandler previous = nullptr;

int OnFailedRequest(Display* display, XErrorEvent* error) {
    // An error that names no resource carries 0, which would equal watchedWindow before there is a
    // window to watch.
    const bool aboutTheWindow = error->resourceid != 0 && error->resourceid == watchedWindow &&
                                (error->error_code == BadWindow || error->error_code == BadDrawable);
    if (aboutTheWindow) {
        lost = true;
        return 0;
    }
    return previous != nullptr ? previous(display, error) : 0;
}

bool filtering = false;
SDL_EventFilter previousFilter = nullptr;
void* previousFilterData = nullptr;

/// Runs as each event is read. The display's own events are wanted only for this, and go no further.
int OnEvent(void* /*data*/, SDL_Event* event) {
    // A filter's 1 lets the event into the queue, and 0 drops it.
    if (event->type != SDL_SYSWMEVENT) {
        return previousFilter != nullptr ? previousFilter(previousFilterData, event) : 1;
    }
    const SDL_SysWMmsg& message = *event->syswm.msg;
    if (message.subsystem == SDL_SYSWM_X11 && message.msg.x11.event.type == DestroyNotify &&
        message.msg.x11.event.xdestroywindow.window == watchedWindow) {
        lost = true;
    }
    return 0;
}

#endif

}  // namespace

void WindowLoss::Watch([[maybe_unused]] SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL_GetWindowWMInfo needs the caller's version filled in beforehand, and fails without it.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
        _display = info.info.x11.display;
        watchedWindow = info.info.x11.window;
        // Saved once: a second call would get OnFailedRequest itself back as the previous handler,
        // and passing an error on would then recurse without end.
        if (previous == nullptr) {
            previous = XSetErrorHandler(&OnFailedRequest);
        }
        if (!std::exchange(filtering, true)) {
            SDL_GetEventFilter(&previousFilter, &previousFilterData);
            SDL_SetEventFilter(&OnEvent, nullptr);
            SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        }
    }
#endif
}

WindowLoss::~WindowLoss() {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (_display != nullptr) {
        // Waits until the display has dealt with the requests sent so far, so that their failures
        // arrive now.
        XSync(static_cast<Display*>(_display), False);
    }
    if (std::exchange(filtering, false)) {
        SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
        SDL_SetEventFilter(previousFilter, previousFilterData);
    }
#endif
}

bool WindowLoss::happened() const {
#if defined(SDL_VIDEO_DRIVER_X11)
    if (lost.exchange(false)) {
        Log::Warning("The window was destroyed from outside; leaving");
        return true;
    }
#endif
    return false;
}

}  // namespace engine
