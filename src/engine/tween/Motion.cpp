/*
 * Turns a time into a moment of one loop and has the subclass show it, calling the hooks on the
 * way. Advance adds to the motion's own clock and lets it end; Seek alone, as a sequence uses it,
 * leaves it alive to be replayed or undone.
 */
#include "engine/tween/Motion.h"

#include <cmath>
#include <limits>

#include "engine/base/Clock.h"

namespace engine::tween {

double Motion::TotalSeconds() const {
    return loops == Forever ? std::numeric_limits<double>::infinity() : delay + _seconds * std::max(loops, 1);
}

void Motion::Advance(double seconds) {
    _advancing = true;
    _elapsed += seconds;
    Seek(_elapsed);
}

void Motion::Seek(double time) {
    if (!IsAlive()) {
        return;
    }
    const Stage reached = !HasReached(time, delay)           ? Stage::Before
                          : HasReached(time, TotalSeconds()) ? Stage::After
                                                             : Stage::Within;
    const Stage left = std::exchange(_stage, reached);
    // Resting before the start or after the end shows nothing again, so onComplete is not repeated
    // there.
    if (reached == left && reached != Stage::Within) {
        return;
    }
    if (reached == Stage::Before) {
        _loop = 0;
        Show(-1);
        return;
    }

    // Every callback may kill this motion.
    if (left == Stage::Before) {
        onStart();
    }
    if (IsAlive()) {
        ShowAcrossLoops(std::max(time - delay, 0.0), reached == Stage::After);
    }
    if (IsAlive()) {
        onUpdate();
    }
    if (IsAlive() && reached == Stage::After) {
        if (_advancing) {
            _killed = true;
            EndLife();
        }
        onComplete();
    }
}

void Motion::ShowAcrossLoops(double time, bool atEnd) {
    // At the end of 3 loops of 2 seconds, 6 / 2 would name a fourth loop, so the end is the third
    // one at its full length.
    const double loop = atEnd ? std::max(loops, 1) - 1 : _seconds > 0 ? std::floor(time / _seconds) : 0;
    const double within = atEnd ? _seconds : time - loop * _seconds;
    const auto isBackward = [this](double index) { return loopType == LoopType::Yoyo && std::fmod(index, 2) != 0; };

    // Shows the end of the loop being left, so that a large time step does not skip it; a restart
    // then undoes it.
    if (const double left = std::exchange(_loop, loop); left < loop) {
        Show(isBackward(left) ? 0 : _seconds);
        if (loopType == LoopType::Restart && IsAlive()) {
            Show(-1);
        }
    }
    if (IsAlive()) {
        Show(isBackward(loop) ? _seconds - within : within);
    }
}

void Motion::Kill() {
    // Read before the flag is set, which makes IsAlive false.
    const bool wasUnderWay = IsAlive() && _stage == Stage::Within;
    _killed = true;
    EndLife();
    if (wasUnderWay) {
        OnKilled();
    }
}

}  // namespace engine::tween
