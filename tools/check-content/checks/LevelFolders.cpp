// Each level folder holds the level of its number, and the order, or a story variant of one of its levels, plays it.
#include <algorithm>
#include <filesystem>
#include <set>

#include "check-content/Check.h"
#include "core/data/LevelDatabaseSO.h"
#include "core/levels/LevelKeys.h"
#include "engine/base/Text.h"

namespace check {
namespace {

using engine::Assets;
using engine::Log;

constexpr std::string_view OrderPath = "config/level-order.json";

/// 41 for "levels/041/level.json", 1 for the story variant "levels/001_New/level.json".
std::optional<int> FolderNumber(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().filename().string();
    const std::size_t digits = folder.find_first_not_of("0123456789");
    return engine::text::Parse<int>(std::string_view(folder).substr(0, digits));
}

/// The files that some position of the order loads, in any edition of the game.
std::set<std::string> PlayedLevels(Assets& assets) {
    const auto order = assets.Load<game::LevelDatabaseSO>(std::string(OrderPath));
    const auto editions = std::to_array<game::LevelEdition>({{}, {.isStoryNew = true}, {.isMarketing = true}});
    std::set<std::string> played;
    for (int index = 0; index < order->TotalLevels(); ++index) {
        for (const game::LevelEdition edition : editions) {
            played.insert(assets.PathOfKey(game::LevelKey(index, order->GetLevelSort(index), edition)));
        }
    }
    return played;
}

void CheckLevelFolder(Assets& assets, const std::string& path) {
    const int levelID = assets.Load<game::LevelDataSO>(path)->levelID;
    if (const std::optional<int> number = FolderNumber(path); number && *number != levelID) {
        Log::Error("levelID: {} is not the number of its folder, {}", levelID, *number);
    }
    if (std::filesystem::exists(assets.SourceFile(std::string(OrderPath))) && !PlayedLevels(assets).contains(path)) {
        Log::Error("nothing plays this level: {} does not list its folder, nor is it a story variant of a level there",
                   OrderPath);
    }
}

const auto registered = ForFiles("/level.json", &CheckLevelFolder);

}  // namespace
}  // namespace check
