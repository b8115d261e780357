#pragma once

#include <chrono>

namespace engine {

/// Holds presents to the display's rate while the world steps at its own: no display shows more frames than its rate,
/// so a frame beyond it is neither drawn nor presented, and what it changed is drawn with the next one that is. Time
/// that was lost is not made up for.
class PresentPace {
public:
    using Clock = std::chrono::steady_clock;

    /// Frames a second; the display's.
    explicit PresentPace(int framesPerSecond) { SetRate(framesPerSecond); }

    void SetRate(int framesPerSecond);

    /// True when a frame at `now` is to be presented; it then counts as presented.
    bool IsDue(Clock::time_point now);

private:
    Clock::duration _interval{};
    Clock::time_point _next{};
};

}  // namespace engine
