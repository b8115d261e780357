/*
 * Drives a routine and those it awaits as a chain of frames linked by `_outer`, with `_current` at
 * the innermost. Resume runs the chain until Suspend records a wait, the chain runs out or Stop is
 * called; IsDue then tells whether the wait is over.
 */
#include "engine/routine/RoutineTask.h"

#include "engine/base/Log.h"

namespace engine {

RoutineTask::RoutineTask(Routine routine, const void* owner, const Clock& clock)
    : _routine(std::move(routine)), _owner(owner), _clock(clock) {
    Enter(_routine->frame());
}

void RoutineTask::Resume() {
    _running = true;
    _waiting = false;
    // Entering and leaving nested routines comes back here each time, so the stack stays flat.
    while (_current && !_waiting && !_stopped) {
        // A copy, since the resumed frame may call Enter and move `_current` inward. It is then
        // not done itself, and the next round runs the inner one.
        const RoutineFrame frame = _current;
        frame.handle.resume();
        if (frame.handle.done()) {
            _current = frame.promise->_outer;
        }
    }
    _running = false;

    // Read before Stop, which frees the promise that holds it.
    if (const std::exception_ptr fault = _routine->promise()._fault) {
        Guarded([&fault] { std::rethrow_exception(fault); });
    }
    if (_stopped || !_current) {
        Stop();
    }
}

void RoutineTask::Stop() {
    _stopped = true;
    EndLife();
    // A routine that stops its own task is still executing, so freeing it is left to the end of
    // Resume.
    if (!_running) {
        _running = true;  // The frame's destructors may come back here.
        _routine.reset();
    }
}

bool RoutineTask::IsDue(Wait::Kind pass) const {
    if (_stopped || _running) {
        return false;
    }
    if (pass != Wait::Kind::GameTime) {
        return _wait.kind == pass;
    }
    // A wait of 0 seconds begun in frame 7 has reached its due time at once, yet ends in frame 8
    // at the earliest.
    if (_suspendedInFrame == _clock.frameCount()) {
        return false;
    }
    switch (_wait.kind) {
        case Wait::Kind::GameTime: return HasReached(_clock.time(), _dueTime);
        case Wait::Kind::RealTime: return HasReached(_clock.realTime(), _dueTime);
        case Wait::Kind::Condition: return _wait.holds(_wait.subject);
        default: return false;
    }
}

void RoutineTask::Suspend(const Wait& wait) {
    _wait = wait;
    _dueTime = (wait.kind == Wait::Kind::RealTime ? _clock.realTime() : _clock.time()) + wait.seconds;
    _suspendedInFrame = _clock.frameCount();
    _waiting = true;
}

void RoutineTask::Enter(RoutineFrame inner) {
    inner.promise->_task = this;
    inner.promise->_outer = _current;
    _current = inner;
}

}  // namespace engine
