/*
 * Keeps the player's progress in the preferences. The current level is clamped when read, not when
 * written, so a damaged stored value still comes back within range.
 */
#include "core/levels/SavedProgress.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Preferences.h"

namespace game {
namespace {

using engine::Prefs;

constexpr std::string_view CurrentLevelKey = "CurrentLevel";
constexpr std::string_view Level1CompletedKey = "Level1Completed";

}  // namespace

int SavedProgress::CurrentLevel() { return Clamp(Prefs().GetInt(CurrentLevelKey)); }

void SavedProgress::SetCurrentLevel(int index) {
    Prefs().SetInt(CurrentLevelKey, index);
    Prefs().Save();
}

bool SavedProgress::Level1Completed() { return Prefs().GetInt(Level1CompletedKey) == 1; }

void SavedProgress::SetLevel1Completed(bool completed) {
    Prefs().SetInt(Level1CompletedKey, completed ? 1 : 0);
    Prefs().Save();
}

void SavedProgress::ForgetLevel1Completed() {
    Prefs().DeleteKey(Level1CompletedKey);
    Prefs().Save();
}

// With a 32-bit `int`, -3 becomes 0, and the upper bound is 1073741823, which can even be doubled
// without overflow.
int SavedProgress::Clamp(int index) { return std::clamp(index, 0, std::numeric_limits<int>::max() / 2); }

}  // namespace game
