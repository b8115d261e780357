/*
 * Reads the level order and checks it for asset numbers that are used twice.
 */
#include "core/data/LevelDatabaseSO.h"

#include <map>

#include <fmt/format.h>

#include "engine/base/Log.h"

namespace game {

void LevelInfo::Describe(engine::Fields& fields) {
    fields("numberLevel", numberLevel);
    fields.Required("androidDocLevel", androidDocLevel);
    fields("iOSDocLevel", iOSDocLevel);
}

void LevelDatabaseSO::CheckDuplicateSortLevel() const {
    std::map<int, int> uses;
    std::vector<int> repeated;
    for (const LevelInfo& level : sortLevels) {
        // Testing for exactly 2 lists a number once however often it recurs: 5, 5, 5 adds 5 on the
        // second use only. The number compared is the one that GetLevelSort returns.
        if (++uses[level.androidDocLevel] == 2) {
            repeated.push_back(level.androidDocLevel);
        }
    }
    if (repeated.empty()) {
        engine::Log::Info("[LevelDatabase] No duplicate sort levels found.");
    } else {
        engine::Log::Error("[LevelDatabase] Duplicate sort levels found: {}", fmt::join(repeated, ", "));
    }
}

void LevelDatabaseSO::Describe(engine::Fields& fields) { fields("sortLevels", sortLevels); }

}  // namespace game
