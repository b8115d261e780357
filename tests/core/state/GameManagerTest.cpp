/*
 * Runs GameManager through start-up, pausing, stored settings and code checking, watching it
 * through GameEventBus events and its getters. Managers are made explicitly, and again after a
 * Restart.
 */
#include "core/ManagersTest.h"
#include "gameplay/code/CaseInsensitiveStrategy.h"
#include "gameplay/spawning/LevelSpawner.h"

namespace game {
namespace {

using enum GameState;
using GameManagerTest = ManagersTest;

TEST_F(GameManagerTest, InitialisesAfterThreeSecondsOfGameTimeAndIsReadyOnceALevelIsBuilt) {
    MakeManagers(0);
    std::string events;
    GameEventBus::OnGameInitialized().Subscribe(Game(), [&] { events += "initialised "; });
    GameEventBus::OnGameReady().Subscribe(Game(), [&] { events += "ready"; });
    Wait(2.9);
    Time().timeScale = 0;
    // Game time stands at 2.9 s during this second, although 3.9 s have been waited. The later 0.2
    // s carries it past 3.
    Wait(1);
    EXPECT_EQ(events, "");
    Time().timeScale = 1;
    Wait(0.2);
    EXPECT_EQ(events, "initialised ");
    LevelSpawner::SetIsSpawnDone(true);
    Step();
    EXPECT_EQ(events, "initialised ready");
}

TEST_F(GameManagerTest, PopupsPauseOnlyAGameInPlay) {
    StartAt(2);
    std::vector<GameState> changes;
    // The handler reads CurrentState instead of its argument, so the new state must be in place
    // before the event fires.
    GameEventBus::OnGameStateChanged().Subscribe(Game(), [&](GameState) { changes.push_back(Game().CurrentState()); });

    // The game is already in play after StartAt, so this raises no event. Opening the settings
    // pauses, hiding the second popup resumes, and popups after the win change nothing.
    Game().ChangeState(Playing);
    GameEventBus::FireSettingsOpened();
    GameEventBus::FireNoInternetShown();
    GameEventBus::FireNoInternetHidden();
    GameEventBus::FireLevelCompleted();
    GameEventBus::FireSettingsOpened();
    GameEventBus::FireSettingsClosed();

    EXPECT_THAT(changes, testing::ElementsAre(Paused, Playing, Win));
    EXPECT_EQ(log.Count("[GameManager] Playing → Win"), 1);
}

TEST_F(GameManagerTest, SettingsSurviveAKill) {
    // This must be stored before the managers are made. A 2 reads as off, while the missing Sound
    // value reads as on.
    engine::Prefs().SetInt("Music", 2);
    MakeManagers(0);
    Game().SetVibration(false);
    Restart();
    MakeManagers(0);
    EXPECT_FALSE(Game().MusicEnabled());
    EXPECT_TRUE(Game().SoundEnabled());
    EXPECT_FALSE(Game().VibrationEnabled());
}

TEST_F(GameManagerTest, ComparesCodesByItsStrategy) {
    MakeManagers(0);
    EXPECT_FALSE(Game().ValidateCode("bud", "BUD"));
    Game().SetValidationStrategy(std::make_shared<CaseInsensitiveStrategy>());
    EXPECT_TRUE(Game().ValidateCode("bud", "BUD"));
}

}  // namespace
}  // namespace game
