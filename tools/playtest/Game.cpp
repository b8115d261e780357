/*
 * Prepares this game's saved progress and reads the state of the running game for the script
 * player. The preparing half works through the phone's preferences and content, so it can run
 * while the app is closed. The reading half asks the game's registered objects, and answers with a
 * plain value such as 0, "none" or null when they do not exist yet.
 */
#include "playtest/Game.h"

#include "core/levels/LevelManager.h"
#include "core/state/GameManager.h"
#include "gameplay/code/CodeButtonPool.h"
#include "gameplay/spawning/LevelSpawner.h"
#include "minigames/story/StoryManager.h"
#include "platform/ads/house/HouseConsent.h"
#include "platform/device/JavaBridge.h"
#include "playtest/Phone.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"
#include "shell/hud/UIManager.h"

namespace playtest {
namespace {

// The saved level is a place in the order, not a folder number: if the order lists folders 7, 3
// and 9, folder 9 gives 2. The order is loaded from the content itself, so no app needs to run.
int PlaceInOrder(const engine::ContentFolders& content, int levelFolder) {
    engine::Assets assets(content, true);
    const auto order = assets.Load<game::LevelDatabaseSO>("config/level-order.json");
    for (int index = 0; index < order->TotalLevels(); ++index) {
        if (order->GetLevelSort(index) == levelFolder) {
            return index;
        }
    }
    throw Failure(fmt::format("expected a level folder that the order lists, found {}", levelFolder));
}

/// Leaves what the consent form would have left.
void AcceptConsent(Phone& phone) {
    const std::string name = phone.settings.device.applicationId + "_preferences";
    // The choice goes into a store of its own, named after the application id, as well as into the
    // phone's preferences.
    engine::Preferences strings(platform::JavaBridge::SharedPreferencesFolder(phone.dataFolder(), name));
    platform::HouseConsent::StoreChoice(strings, true);
    phone.preferences().SetInt("IsHasUserConsent", 1);
}

}  // namespace

void SaveProgressAt(Phone& phone, int levelFolder) {
    engine::Preferences& saved = phone.preferences();
    saved.SetInt("StoryProgress", 3);
    saved.SetInt("RatePopup_Done", 1);
    AcceptConsent(phone);
    saved.SetInt("CurrentLevel", PlaceInOrder(phone.content, levelFolder));
    saved.Save();
}

// The value is JSON, so the inner quotes make it the text 0 and not a number.
void SkipStartUpAd(Phone& phone) { phone.SetRemoteValue("SplashAdSequence", R"("0")"); }

bool IsReadyToPlay() {
    // The check button is the last to fade in. The tutorial keeps it locked, so the hint button tells about touches.
    const game::BottomInGameLayout* bar = game::UIManager::LiveBar();
    // No bar means that the HUD is not in yet, but a bar without a check button group counts as
    // in. A half-faded button does not.
    const bool hudIsIn = bar != nullptr && (!bar->checkButtonCG || bar->checkButtonCG->alpha == 1);
    return StateName() == "Playing" && game::LevelSpawner::IsSpawnDone() && hudIsIn && !WhyHidden("HintButton");
}

std::string StateName() {
    const game::GameManager* manager = game::GameManager::Registered();
    return std::string(manager != nullptr ? engine::NameOf(manager->CurrentState()) : "none");
}

int LevelShown() {
    const game::LevelManager* levels = game::LevelManager::Registered();
    return levels != nullptr ? levels->CurrentLevelIndex() + 1 : 0;
}

int LevelFolderPlayed() {
    const game::LevelManager* levels = game::LevelManager::Registered();
    if (levels == nullptr) {
        return 0;
    }
    // The player's place is first turned into an index into the level data, and only a valid one
    // is looked up.
    const game::LevelOrder& order = levels->order();
    const int dataIndex = order.Locate(levels->CurrentLevelIndex()).dataIndex;
    return order.IsValidIndex(dataIndex) ? order.database().GetLevelSort(dataIndex) : 0;
}

bool IsStoryPlaying() {
    const game::StoryManager* story = game::StoryManager::Registered();
    return story != nullptr && story->IsPlayingStory();
}

// The key stays the game's own. Null means either that there is no pool or that no unused key
// carries the character.
const engine::Object* UnusedKey(std::string_view character) {
    const game::CodeButtonPool* pool = game::CodeButtonPool::Live();
    const game::CodeButton* key = pool != nullptr ? pool->FindUnusedButton(character) : nullptr;
    return key != nullptr ? &key->object() : nullptr;
}

}  // namespace playtest
