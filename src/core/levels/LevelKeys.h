// The keys under which the content catalogue lists the levels.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace game {

constexpr std::string_view LevelPathNormal = "Assets/_Project/ScriptableObject/Levels/Level_{0}.asset";
constexpr std::string_view LevelPathNew = "Assets/_Project/ScriptableObject/Levels/Level_{0}_New.asset";
constexpr std::string_view LevelPathLevelZvs = "Assets/_Project/ScriptableObject/LevelZvs/Level_{0}.asset";
constexpr std::string_view LevelPathIOS = "Assets/_Project/ScriptableObject/LevelIOSs/Level_{0}.asset";

/// The asset numbers that the marketing build takes from its own folder.
constexpr auto MarketingLevels =
    std::to_array({4, 5, 6, 7, 8, 9, 10, 11, 13, 19, 38, 51, 52, 54, 56, 71, 75, 120, 169});

/// What decides between the variants of a level.
struct LevelEdition {
    bool isStoryNew = false;
    bool isMarketing = false;
};

/// The key pattern for the asset number `levelSorted` at a position of the order.
std::string_view LevelPath(int index, int levelSorted, LevelEdition edition);

/// That pattern with the number filled in.
std::string LevelKey(int index, int levelSorted, LevelEdition edition);

}  // namespace game
