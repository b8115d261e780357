// The level order, the keys' sounds and the shipped remote configuration.
#include <algorithm>

#include "check-content/Check.h"
#include "core/config/ConfigData.h"
#include "core/data/CodeButtonSoundDictionarySO.h"
#include "core/data/LevelDatabaseSO.h"
#include "core/levels/LevelKeys.h"

namespace check {
namespace {

using engine::Assets;
using engine::Log;

// Tests only that the file is there; whether it loads shows in the checks registered for level
// files.
void CheckLevelExists(Assets& assets, const std::string& key) {
    const std::string path = assets.PathOfKey(key);
    if (!std::filesystem::exists(assets.SourceFile(path))) {
        Log::Error("the level {} is missing", path);
    }
}

/// The three numbers of a position all name the folder played there; one that names another folder lists that one
/// twice, on one platform or in the author's eyes. A number left out is not compared.
void CheckNumbersAgree(const game::LevelDatabaseSO& order) {
    for (std::size_t i = 0; i < order.sortLevels.size(); ++i) {
        const game::LevelInfo& entry = order.sortLevels[i];
        for (const auto& [name, number] :
             {std::pair{"numberLevel", entry.numberLevel}, {"iOSDocLevel", entry.iOSDocLevel}}) {
            // With androidDocLevel 12, a numberLevel of 13 is reported, while an iOSDocLevel of 0
            // counts as left out and passes.
            if (number != 0 && number != entry.androidDocLevel) {
                Log::Error("sortLevels[{}]: {} {} names another folder than androidDocLevel {}, which is played there",
                           i, name, number, entry.androidDocLevel);
            }
        }
    }
}

void CheckLevelOrder(Assets& assets, const std::string& path) {
    const auto order = assets.Load<game::LevelDatabaseSO>(path);
    order->CheckDuplicateSortLevel();
    CheckNumbersAgree(*order);
    // The loop below does nothing for an empty order, so this has to be reported by itself.
    if (order->TotalLevels() == 0) {
        Log::Error("the order lists no level");
    }
    // The plain edition, then each flag alone; both flags together are not tried. Every position
    // is looked up once per edition, as the edition is part of what makes the key.
    const auto editions = std::to_array<game::LevelEdition>({{}, {.isStoryNew = true}, {.isMarketing = true}});
    for (int index = 0; index < order->TotalLevels(); ++index) {
        for (const game::LevelEdition edition : editions) {
            CheckLevelExists(assets, game::LevelKey(index, order->GetLevelSort(index), edition));
        }
    }
}

// The dictionary is thrown away afterwards; it is read for what the reading and OnValidate report.
void CheckKeySounds(Assets& assets, const std::string& path) {
    engine::Read<game::CodeButtonSoundDictionarySO>(assets.ReadJson(path)).OnValidate();
}

void CheckRemoteValue(const std::string& name, const engine::JsonNode& value) {
    const std::span<const game::ConfigKey> keys = game::ConfigKeys();
    const auto key = std::ranges::find(keys, name, &game::ConfigKey::name);
    if (key == keys.end()) {
        // Fail has to leave the function by throwing: key is the end iterator here, and the code
        // below dereferences it.
        value.Fail("not a remote key");
    }
    // Any value serves as a text.
    if (!std::holds_alternative<std::string game::ConfigData::*>(key->field)) {
        // A throwaway target. The key's member pointer selects the field, and reading the value
        // into it shows whether it fits that field's type.
        game::ConfigData values;
        std::visit([&](auto field) { engine::Read(value, values.*field); }, key->field);
    }
}

void CheckRemoteValues(Assets& assets, const std::string& path) {
    for (const auto& member : assets.ReadJson(path).Members()) {
        // One guard for each member, so that every value is judged by itself.
        engine::Guarded([&] { CheckRemoteValue(member.first, member.second); });
    }
}

// These endings are whole paths from the content folder, so each check meets the one file it is
// written for.
const auto levelOrder = ForFiles("config/level-order.json", &CheckLevelOrder);
const auto keySounds = ForFiles("config/key-sounds.json", &CheckKeySounds);
const auto remoteValues = ForFiles("config/remote.json", &CheckRemoteValues);

}  // namespace
}  // namespace check
