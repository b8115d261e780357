/*
 * Turns a level index into a plant theme and a bud within it. A theme whose own range holds the
 * level wins; otherwise the level is folded into one cycle, as long as all bud counts together,
 * and matched against the ranges shifted to begin at the first theme's start. `GetBudIndex`
 * repeats that fold for levels past the last range, so the two must keep using the same start and
 * cycle length.
 */
#include "shell/between/FlowerProgressDatabaseSO.h"

namespace game {

void FlowerProgressDatabaseSO::Describe(engine::Fields& fields) {
    fields("skeletonAnimations", skeletonAnimations);
    fields("_themes", _themes);
}

int FlowerProgressDatabaseSO::FirstStart() const {
    return !_themes.empty() && _themes.front() ? _themes.front()->startLevelIndex : 0;
}

// `%` keeps the sign of the dividend, so a level before the first start needs the correction. With
// a first start of 1 and a cycle of 10, level 23 gives 22 % 10 = 2, and level 0 gives -1, then 9.
// `cycle` must not be 0; both callers test it first.
int FlowerProgressDatabaseSO::OffsetInCycle(int logicLevelIndex, int cycle) const {
    const int offset = (logicLevelIndex - FirstStart()) % cycle;
    return offset < 0 ? offset + cycle : offset;
}

int FlowerProgressDatabaseSO::GetTotalCycleLength() const {
    int total = 0;
    for (const engine::AssetRef<PlantThemeSO>& theme : _themes) {
        total += theme ? theme->BudCount() : 0;
    }
    return total;
}

int FlowerProgressDatabaseSO::GetLastEndIndex() const {
    int last = 0;
    for (const engine::AssetRef<PlantThemeSO>& theme : _themes) {
        if (theme) {
            last = std::max(last, theme->endLevelIndex);
        }
    }
    return last;
}

const PlantThemeSO* FlowerProgressDatabaseSO::GetThemeForLevel(int logicLevelIndex) const {
    if (_themes.empty()) {
        Log::Error("[FlowerProgressDatabase] Chưa có theme nào được cấu hình!");
        return nullptr;
    }
    Log::Info("[FlowerDB] GetThemeForLevel({})", logicLevelIndex);
    for (const engine::AssetRef<PlantThemeSO>& theme : _themes) {
        if (theme && theme->startLevelIndex <= logicLevelIndex && logicLevelIndex <= theme->endLevelIndex) {
            return theme.get();
        }
    }
    const int cycle = GetTotalCycleLength();
    if (cycle <= 0) {
        return _themes.front().get();
    }
    const int firstStart = FirstStart();
    const int offset = OffsetInCycle(logicLevelIndex, cycle);
    Log::Info("[FlowerDB] → loop path: cycleLength={}, firstStart={}, offsetInCycle={}", cycle, firstStart, offset);
    for (const engine::AssetRef<PlantThemeSO>& theme : _themes) {
        if (theme && theme->startLevelIndex - firstStart <= offset && offset <= theme->endLevelIndex - firstStart) {
            Log::Info("[FlowerDB] → loop match: {}", theme->themeName);
            return theme.get();
        }
    }
    // Reached when the offset falls into a gap between the ranges. The first entry may itself be
    // null, so callers still have to check the result.
    const PlantThemeSO* fallback = _themes.front().get();
    Log::Warning("[FlowerDB] → FALLBACK to themes[0]: {}", fallback != nullptr ? fallback->themeName : "");
    return fallback;
}

int FlowerProgressDatabaseSO::GetBudIndex(int logicLevelIndex) const {
    const PlantThemeSO* theme = GetThemeForLevel(logicLevelIndex);
    if (theme == nullptr) {
        return 0;
    }
    int index = logicLevelIndex;
    // With themes on levels 1-5 and 6-10, level 18 has offset 7 and becomes index 8, the third bud
    // (2) of the second theme.
    if (const int cycle = GetTotalCycleLength(); index > GetLastEndIndex() && cycle != 0) {
        index = FirstStart() + OffsetInCycle(index, cycle);
    }
    const int intoTheme = index - theme->startLevelIndex;
    return intoTheme < 0 ? 0 : std::min(intoTheme, theme->BudCount() - 1);
}

const PlantThemeSO* FlowerProgressDatabaseSO::GetThemeByIndex(int index) const {
    if (index < 0 || index >= Count()) {
        Log::Error("[FlowerProgressDatabase] Index {} out of range.", index);
        return nullptr;
    }
    return _themes[static_cast<std::size_t>(index)].get();
}

}  // namespace game
