#include "engine/render/PresentPace.h"

#include <algorithm>

namespace engine {
namespace {

// The world's steps do not fall exactly on the display's beat: one that comes a little early is still presented, or a
// display at 60 Hz under steps at 120 Hz would show only every third of them.
constexpr int EarlyShare = 4;  // a quarter of an interval

}  // namespace

void PresentPace::SetRate(int framesPerSecond) {
    _interval = std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
}

bool PresentPace::IsDue(Clock::time_point now) {
    if (now < _next - _interval / EarlyShare) {
        return false;
    }
    _next = std::max(_next + _interval, now + _interval);
    return true;
}

}  // namespace engine
