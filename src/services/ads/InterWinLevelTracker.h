#pragma once

namespace game {

/// Decides whether the Next button may lead to an interstitial when the remote configuration paces them by level: every
/// few wins, and in later levels also after one that took long. Its counters last for the run.
class InterWinLevelTracker {
public:
    static void OnLevelStart();

    /// Counts the win. A true answer resets nothing: that waits for `ConfirmInterShown`.
    static bool ShouldShowInterOnWin(int levelIndex);
    static bool ShouldShowInterOnWinTimeOnly(int levelIndex);

    static void ConfirmInterShown();
    static void Reset();
    static void ForceResetAdTimer();

private:
    static constexpr int LATE_PHASE_START = 21;

    static int LevelsBetween();
    static float TimeThreshold();
    static bool MasterToggle();

    [[nodiscard]] float LevelTime() const;
    [[nodiscard]] bool IsEarlyWinEligible(int levelIndex) const;
    bool IsLateWinEligible(int levelIndex, float levelTime);

    int _winCount = 0;
    double _levelStartTime = -1;  ///< Real time; negative when no level has started since the last reset.
    float _fastWindowElapsed = 0;
};

}  // namespace game
