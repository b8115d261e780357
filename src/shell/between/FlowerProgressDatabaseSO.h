#pragma once

#include <vector>

#include "shell/between/PlantThemeSO.h"

namespace game {

/// The plants in the order in which they grow. A level index leads to a theme and a bud of it; past the last theme the
/// themes come round again, as one run of consecutive ranges from the first theme's start.
struct FlowerProgressDatabaseSO {
    std::vector<engine::SkeletonRef> skeletonAnimations;  ///< Loaded with the database; the themes name their own.
    std::vector<engine::AssetRef<PlantThemeSO>> _themes;  ///< Null entries are skipped.

    void Describe(engine::Fields& fields);

    [[nodiscard]] int Count() const { return static_cast<int>(_themes.size()); }

    /// Null, with an error, when there are no themes.
    [[nodiscard]] const PlantThemeSO* GetThemeForLevel(int logicLevelIndex) const;

    /// Clamped into the theme's buds: -1 for a theme without any.
    [[nodiscard]] int GetBudIndex(int logicLevelIndex) const;

    /// The sum of the bud counts.
    [[nodiscard]] int GetTotalCycleLength() const;
    [[nodiscard]] int GetLastEndIndex() const;

    /// Null, with an error, outside the list.
    [[nodiscard]] const PlantThemeSO* GetThemeByIndex(int index) const;

private:
    /// The first theme's start; 0 when the first entry is empty.
    [[nodiscard]] int FirstStart() const;

    /// Where `logicLevelIndex` falls within one cycle, from 0.
    [[nodiscard]] int OffsetInCycle(int logicLevelIndex, int cycle) const;
};

}  // namespace game
