/*
 * Measures how long a level took and counts wins, then answers whether a win may lead to an
 * interstitial. The static methods share one tracker: `OnLevelStart` stamps the time, a
 * `ShouldShow` call on the win reads it, and `ConfirmInterShown` clears everything once the ad has
 * appeared. `ConfirmInterShown` has to come before the next `OnLevelStart`, or it wipes that
 * level's start time.
 */
#include "services/ads/InterWinLevelTracker.h"

#include <limits>

#include "core/config/ConfigData.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsConfig.h"

namespace game {
namespace {

constexpr int DefaultLevelsBetween = 2;
constexpr float DefaultTimeThreshold = 45;

InterWinLevelTracker& Tracker() { return PerWorld<InterWinLevelTracker>(); }

}  // namespace

int InterWinLevelTracker::LevelsBetween() {
    const ConfigData* remote = ads::RemoteIfAny();
    // A remote value of 0 or less counts as 1, which makes every counted win in the early levels
    // eligible.
    return remote != nullptr ? std::max(1, remote->LevelsBetweenInter) : DefaultLevelsBetween;
}

float InterWinLevelTracker::TimeThreshold() {
    const ConfigData* remote = ads::RemoteIfAny();
    return remote != nullptr ? static_cast<float>(remote->TimeIndexInter) : DefaultTimeThreshold;
}

bool InterWinLevelTracker::MasterToggle() {
    const ConfigData* remote = ads::RemoteIfAny();
    return remote != nullptr && remote->IsInterWinByLevel;
}

float InterWinLevelTracker::LevelTime() const {
    // Without a start time the level reads as the largest float, so the win is treated as slow.
    return _levelStartTime < 0 ? std::numeric_limits<float>::max()
                               : static_cast<float>(Time().realTime() - _levelStartTime);
}

void InterWinLevelTracker::OnLevelStart() { Tracker()._levelStartTime = Time().realTime(); }

bool InterWinLevelTracker::ShouldShowInterOnWin(int levelIndex) {
    // While the toggle is off, or there is no remote configuration, the win is not even counted.
    if (!MasterToggle()) {
        return false;
    }
    InterWinLevelTracker& tracker = Tracker();
    const float levelTime = tracker.LevelTime();
    ++tracker._winCount;
    Log::Info("[InterWinTracker] Lv{} win | levelTime={:.1f}s | winCount={}/{}", levelIndex, levelTime,
              tracker._winCount, LevelsBetween());
    // Level 20 still takes the early rule; level 21 is the first under the late one.
    return levelIndex < LATE_PHASE_START ? tracker.IsEarlyWinEligible(levelIndex)
                                         : tracker.IsLateWinEligible(levelIndex, levelTime);
}

bool InterWinLevelTracker::IsEarlyWinEligible(int levelIndex) const {
    // With an interval of 2, the first win gives 1 < 2 and is skipped, the second is eligible, and
    // so is each later one until a reset.
    if (_winCount < LevelsBetween()) {
        Log::Info("[InterWinTracker] Lv{} (range 1) → skip (win {}/{})", levelIndex, _winCount, LevelsBetween());
        return false;
    }
    Log::Info("[InterWinTracker] Lv{} (range 1) → ELIGIBLE for inter (win {}/{}) — waiting for ConfirmInterShown()",
              levelIndex, _winCount, LevelsBetween());
    return true;
}

bool InterWinLevelTracker::IsLateWinEligible(int levelIndex, float levelTime) {
    // A slow win is eligible whatever the count. With a threshold of 45 s and an interval of 2, a
    // first win after 50 s passes here, while one after 20 s has to wait for the count to reach 2.
    if (levelTime >= TimeThreshold()) {
        Log::Info(
            "[InterWinTracker] Lv{} (range 2) → ELIGIBLE for inter "
            "(slow: {:.1f}s >= {}s) — waiting for ConfirmInterShown()",
            levelIndex, levelTime, TimeThreshold());
        return true;
    }
    // The sum is only logged; the count of wins decides.
    _fastWindowElapsed += levelTime;
    Log::Info("[InterWinTracker] Lv{} (range 2) fast play | winCount={}/{} | windowElapsed={:.1f}s", levelIndex,
              _winCount, LevelsBetween(), _fastWindowElapsed);
    if (_winCount < LevelsBetween()) {
        return false;
    }
    Log::Info(
        "[InterWinTracker] Lv{} (range 2) → ELIGIBLE for inter "
        "(fast: {} levels trong {:.1f}s) — waiting for ConfirmInterShown()",
        levelIndex, _winCount, _fastWindowElapsed);
    return true;
}

bool InterWinLevelTracker::ShouldShowInterOnWinTimeOnly(int levelIndex) {
    // Neither counts the win nor asks the toggle: the threshold alone decides.
    const float levelTime = Tracker().LevelTime();
    const bool slow = levelTime >= TimeThreshold();
    if (slow) {
        Log::Info("[InterWinTracker] Lv{} (OFF/time-only) → ELIGIBLE (slow: {:.1f}s >= {}s)", levelIndex + 1, levelTime,
                  TimeThreshold());
    } else {
        Log::Info("[InterWinTracker] Lv{} (OFF/time-only) → skip (fast: {:.1f}s < {}s)", levelIndex + 1, levelTime,
                  TimeThreshold());
    }
    return slow;
}

void InterWinLevelTracker::ConfirmInterShown() {
    Log::Info("[InterWinTracker] Ad confirmed shown → Reset.");
    Reset();
}

void InterWinLevelTracker::Reset() {
    Tracker() = {};
    Log::Info("[InterWinTracker] Reset toàn bộ biến.");
}

void InterWinLevelTracker::ForceResetAdTimer() { AdsConfig::Instance().ForceReadyInter(); }

}  // namespace game
