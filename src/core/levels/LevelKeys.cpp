/*
 * Picks a level's key pattern from its position and edition, then fills in the asset number.
 */
#include "core/levels/LevelKeys.h"

#include <algorithm>

#include <fmt/core.h>

namespace game {

std::string_view LevelPath(int index, int levelSorted, LevelEdition edition) {
    // The story variant is tested first, so at index 0 it wins over the marketing folder.
    if (index == 0 && edition.isStoryNew) {
        return LevelPathNew;
    }
    if (edition.isMarketing && std::ranges::find(MarketingLevels, levelSorted) != MarketingLevels.end()) {
        return LevelPathLevelZvs;
    }
    return LevelPathNormal;
}

std::string LevelKey(int index, int levelSorted, LevelEdition edition) {
    // The number is padded to three digits: 4 in the marketing edition, away from a new story's
    // index 0, gives "Assets/_Project/ScriptableObject/LevelZvs/Level_004.asset".
    return fmt::format(fmt::runtime(LevelPath(index, levelSorted, edition)), fmt::format("{:03}", levelSorted));
}

}  // namespace game
