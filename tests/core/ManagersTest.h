/*
 * Sets up the level and game managers over a small written content folder, so that a test picks
 * the saved index and the moment the configuration arrives. The constructor just writes files;
 * MakeManagers creates the managers from them, and StartAt does so with the configuration already
 * announced. Codes of the levels that load gather in `loaded`, in order of arrival.
 */
#pragma once

#include <fmt/format.h>

#include "core/config/RemoteConfig.h"
#include "core/config/RemoteConfigReadySignal.h"
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "engine/assets/Preferences.h"
#include "support/WorldTest.h"

namespace game {

/// The level and game managers alone, over four empty levels that loop from the third. A level's code is its folder.
class ManagersTest : public test::WorldTest {
protected:
    ManagersTest() {
        content.Write("config/catalog.json",
                      R"([{"key": "Assets/_Project/ScriptableObject/Levels/Level_{}.asset", "path": "{}.json"}])");
        content.Write("order.json", R"({"sortLevels": [{"androidDocLevel": 1}, {"androidDocLevel": 2},
                                                       {"androidDocLevel": 3}, {"androidDocLevel": 7}]})");
        for (const char* folder : {"001", "001_New", "002", "003", "007"}) {
            // The third character of the folder name becomes the ID, so "001" and "001_New" both
            // have levelID 1 and differ in their code alone.
            content.Write(fmt::format("{}.json", folder),
                          fmt::format(R"({{"levelID": {}, "correctCode": "{}"}})", folder[2], folder));
        }
    }

    void MakeManagers(int savedIndex) {
        engine::Prefs().SetInt("CurrentLevel", savedIndex);
        Make(R"({"components": [{"type": "LevelManager", "database": "order.json", "loopStartIndex": 2},
                                {"type": "GameManager"}]})");
        // The subscription belongs to the level manager, so it can't be made before Make has
        // created that.
        GameEventBus::OnLevelLoaded().Subscribe(
            Levels(), [this](const LevelRef& level) { loaded.push_back(level->correctCode); });
    }

    static void ConfigurationArrives() {
        // The flag is set before the signal fires, so a listener that checks it finds the fetch
        // done.
        RemoteConfig::Instance().isFetchDone = true;
        RemoteConfigReadySignal::Fire();
    }

    void StartAt(int savedIndex) {
        ConfigurationArrives();
        MakeManagers(savedIndex);
        Wait(0.2);
    }

    static LevelManager& Levels() { return *LevelManager::Instance(); }
    static GameManager& Game() { return *GameManager::Instance(); }

    std::vector<std::string> loaded;
};

}  // namespace game
