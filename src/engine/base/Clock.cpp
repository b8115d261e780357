/*
 * Moves game time on by each frame and lets it be used up in fixed steps.
 */
#include "engine/base/Clock.h"

#include <algorithm>

namespace engine {

WallTime Clock::Now() const {
    if (!_simulatedStart) {
        return std::chrono::system_clock::now();
    }
    return *_simulatedStart + std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(realTime()));
}

void Clock::BeginFrame(double seconds) {
    const double gameSeconds = std::min<double>(seconds, MaxDeltaTime) * timeScale;
    ++_frameCount;
    _unscaledDeltaTime = static_cast<float>(seconds);
    _deltaTime = static_cast<float>(gameSeconds);
    _time += gameSeconds;
}

bool Clock::TakeFixedStep() {
    // Each call takes one step at most: 0.05 seconds gained give two steps, and the remaining 0.01
    // counts towards the next.
    if (!HasReached(_time, _fixedTime + FixedDeltaTime)) {
        return false;
    }
    _fixedTime += FixedDeltaTime;
    return true;
}

}  // namespace engine
