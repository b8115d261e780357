#pragma once

#include <string_view>

namespace game {

/// When the rating prompt is due, and what the player answered; kept in the preferences. It is due from the fourth
/// level on until any rating is given; Later puts it off by ten levels.
class RatePopupController {
public:
    static constexpr std::string_view KEY_RATE_DONE = "RatePopup_Done";
    static constexpr std::string_view KEY_NEXT_SHOW_LEVEL = "RatePopup_NextLevel";
    static constexpr int FIRST_SHOW_LEVEL = 3;
    static constexpr int RETRY_INTERVAL = 10;

    [[nodiscard]] static bool IsDone();

    /// For the level index about to be loaded.
    [[nodiscard]] static bool ShouldShow(int currentLevelIndex);

    static void OnRatedHighOrDone();
    static void OnRatedLow();
    static void OnLater(int currentLevelIndex);
};

}  // namespace game
