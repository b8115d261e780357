/*
 * Moves one playing of an animation forward and reports when a step reaches an end.
 */
#include "engine/skeleton/Playback.h"

#include "engine/base/Clock.h"

namespace engine {

std::optional<double> Playback::Advance(double seconds) {
    const bool repeats = _loop && duration() > 0;
    double end = duration();
    if (repeats) {
        // The next end after the present time: with a duration of 2 and time 3 it is 4, so a step
        // of 1.5 returns 0.5.
        end *= std::floor(time / end) + 1;
        if (HasReached(time, end)) {
            end += duration();  // The last step already counted that one.
        }
    }
    time += seconds;
    _age += seconds;
    if (_finished || !HasReached(time, end)) {
        return std::nullopt;
    }
    _finished = !repeats;
    // Time can be set from outside, so the rest is kept within this step.
    return std::clamp(time - end, 0.0, seconds);
}

float Playback::ClipTime() const {
    const double length = duration();
    return static_cast<float>(_loop && length > 0 ? std::fmod(time, length) : std::min(time, length));
}

// A mix of 0 seconds gives 1 at once, without dividing.
float Playback::Weight() const { return _age < _mixSeconds ? static_cast<float>(_age / _mixSeconds) : 1; }

}  // namespace engine
