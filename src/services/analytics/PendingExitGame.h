#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace game {

/// Steps of 100 ns. As a point in time: local time since the first of January of the year 1, with 0 for "never".
using LocalTicks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

LocalTicks LocalNow();

/// One try at a level, from its start to its win or wrong code.
struct LevelAttempt {
    int level = 0;  ///< 0-based.
    std::string playType = "home";
    int playIndex = 0;
    int loseIndex = 0;
    LocalTicks startTime{};
};

/// The attempt that was under way when the app went to the background, saved so that the next run can still report it.
struct PendingExitGame {
    LevelAttempt attempt;
    LocalTicks backgroundTime{};

    static bool IsSaved();

    /// When either saved time is unreadable, `backgroundTime` is 0.
    static PendingExitGame Load();
    static void Clear();
    void Save() const;
};

}  // namespace game
