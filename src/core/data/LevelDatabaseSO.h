#pragma once

#include <vector>

#include "engine/assets/Fields.h"

namespace game {

/// One position of the level order: the number of the asset that fills it on each platform.
struct LevelInfo {
    int numberLevel = 0;  ///< For the author; play does not read it.
    int androidDocLevel = 0;
    int iOSDocLevel = 0;

    [[nodiscard]] int DocLevel() const { return androidDocLevel; }

    void Describe(engine::Fields& fields);
};

/// The order in which the levels are played.
struct LevelDatabaseSO {
    std::vector<LevelInfo> sortLevels;

    [[nodiscard]] int TotalLevels() const { return static_cast<int>(sortLevels.size()); }

    /// The asset number at a position, which must lie within the order.
    [[nodiscard]] int GetLevelSort(int index) const { return sortLevels.at(index).DocLevel(); }

    /// For authoring: logs an error that lists the asset numbers used more than once.
    void CheckDuplicateSortLevel() const;

    void Describe(engine::Fields& fields);
};

}  // namespace game
