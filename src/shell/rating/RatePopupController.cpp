/*
 * Decides from two saved numbers whether the rating prompt is due: a done flag that ends it for
 * good, and the level index from which it may show. Both rating answers set the flag, while Later
 * only moves the index.
 */
#include "shell/rating/RatePopupController.h"

#include "core/Engine.h"
#include "engine/assets/Preferences.h"

namespace game {
namespace {

void MarkDone() {
    engine::Prefs().SetInt(RatePopupController::KEY_RATE_DONE, 1);
    engine::Prefs().Save();
}

}  // namespace

bool RatePopupController::IsDone() { return engine::Prefs().GetInt(KEY_RATE_DONE, 0) == 1; }

bool RatePopupController::ShouldShow(int currentLevelIndex) {
    if (IsDone()) {
        Log::Info("[RatePopup] ShouldShow → FALSE (đã rate rồi)");
        return false;
    }
    const int next = engine::Prefs().GetInt(KEY_NEXT_SHOW_LEVEL, FIRST_SHOW_LEVEL);
    // Before any Later the limit is 3, so index 2 gives false and 3 gives true.
    const bool result = currentLevelIndex >= next;
    Log::Info("[RatePopup] ShouldShow | currentLevel={} | nextShow={} | result={}", currentLevelIndex, next,
              BoolText(result));
    return result;
}

void RatePopupController::OnRatedHighOrDone() {
    Log::Info("[RatePopup] OnRatedHighOrDone → set Done=1, sẽ không show lại");
    MarkDone();
}

void RatePopupController::OnRatedLow() {
    Log::Info("[RatePopup] OnRatedLow → set Done=1, sẽ không show lại");
    MarkDone();
}

void RatePopupController::OnLater(int currentLevelIndex) {
    Log::Info("[RatePopup] OnLater | currentLevel={} | nextShow={}", currentLevelIndex,
              currentLevelIndex + RETRY_INTERVAL);
    // Counts from the level at which Later was chosen: at index 5 the next prompt is due at 15.
    engine::Prefs().SetInt(KEY_NEXT_SHOW_LEVEL, currentLevelIndex + RETRY_INTERVAL);
    engine::Prefs().Save();
}

}  // namespace game
