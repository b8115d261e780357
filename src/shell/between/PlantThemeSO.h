#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "shell/between/PlantAnimation.h"

namespace game {

/// One plant of the between-level screen: the range of levels that grow it, one bud each, and its bursts.
struct PlantThemeSO {
    std::string themeName = "Hoa Hong";  ///< For the log.
    int themeID = 0;
    int startLevelIndex = 1;
    int endLevelIndex = 9;                           ///< Inclusive.
    std::vector<BudAnimationConfig> budAnimConfigs;  ///< By bud index.
    engine::TemplateRef vfxPrefab;       ///< The burst of an opening bud; the final one too, when that is empty.
    std::vector<Vec2> vfxOffsets;        ///< Canvas units, by bud index; a missing one counts as none.
    engine::TemplateRef finalVFXPrefab;  ///< Plays as the full-grown plant fades.
    Vec2 finalVFXPosition{0};
    float bloomHoldDuration = 1;  ///< Seconds; only when the plant manager's own hold is negative.
    engine::SkeletonRef defaultSkeleton;

    [[nodiscard]] int BudCount() const { return std::max(0, endLevelIndex - startLevelIndex + 1); }

    void Describe(engine::Fields& fields);
};

}  // namespace game
