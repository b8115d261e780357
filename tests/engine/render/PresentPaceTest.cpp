/*
 * Asks a pace, at invented times 120 to the second, whether a present is due, and checks how many
 * it grants and how far apart they lie. No real time passes, since the caller supplies the clock.
 */
#include <gtest/gtest.h>

#include "engine/render/PresentPace.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = PresentPace::Clock;

// The cast drops fractions of a clock tick, so two steps can fall just short of a 60th of a second
// and must still count as one beat at 60 Hz.
constexpr auto Step = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 120));
const Clock::time_point Start = Clock::time_point() + 1h;

TEST(PresentPaceTest, PresentsAtMostAtTheDisplaysRateWhileTheWorldStepsAt120) {
    struct Case {
        int displayRate;
        int least;  ///< Of the 120 steps of a second, presented.
        int most;
    };
    // At 50 Hz the steps fall on the display's beat only now and then.
    for (const auto [displayRate, least, most] :
         {Case{60, 60, 60}, Case{30, 30, 30}, Case{50, 40, 50}, Case{120, 120, 120}, Case{144, 120, 120}}) {
        PresentPace pace(displayRate);
        int count = 0;
        for (int step = 0; step < 120; ++step) {
            count += pace.IsDue(Start + step * Step) ? 1 : 0;
        }
        EXPECT_GE(count, least) << "at " << displayRate << " Hz";
        EXPECT_LE(count, most) << "at " << displayRate << " Hz";
    }
}

TEST(PresentPaceTest, AStallIsNotMadeUpForByPresentsCloseTogether) {
    PresentPace pace(60);
    std::vector<Clock::time_point> presents;
    Clock::time_point now = Start;
    for (int step = 0; step < 60; ++step) {
        now += step == 20 ? 100ms : Step;
        if (pace.IsDue(now)) {
            presents.push_back(now);
        }
    }
    ASSERT_GT(presents.size(), 20U);
    for (std::size_t next = 1; next < presents.size(); ++next) {
        // Two steps are one beat at 60 Hz; the microsecond allows for rounding.
        EXPECT_GE(presents[next] - presents[next - 1], 2 * Step - 1us) << "present " << next;
    }
}

}  // namespace
}  // namespace engine
