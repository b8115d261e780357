/*
 * Follows a level from the saved index to its arrival: the waits at start, the cache, swaps,
 * looping, wins, jumps and failed loads. The first group drives the bare managers, where `loaded`
 * and the log show what was fetched and delivered. The second plays the whole game, because moves
 * there also depend on the loading screen. Swaps and configuration values are set before the
 * managers start, unless a late arrival is the point.
 */
#include "core/ManagersTest.h"
#include "core/levels/LevelSwapConfig.h"
#include "playtest/Sight.h"
#include "shell/between/PanelLoadingLevel.h"
#include "support/GameTest.h"

namespace game {
namespace {

using engine::Prefs;
using testing::ElementsAre;
using testing::IsEmpty;
using LevelManagerTest = ManagersTest;

TEST_F(LevelManagerTest, WithoutAConfigurationTheFirstLevelComesAfterBothWaits) {
    MakeManagers(-5);
    // The two waits together last about 8 seconds, so nothing has come at 7.9 and the level is
    // there at 8.1. The saved -5 is treated as index 0.
    Wait(7.9);
    EXPECT_THAT(loaded, IsEmpty());
    Wait(0.2);
    EXPECT_THAT(loaded, ElementsAre("001"));
    EXPECT_EQ(Game().CurrentState(), GameState::Playing);
    EXPECT_EQ(log.Count("LoadAsync Addressable"), 1);
}

TEST_F(LevelManagerTest, ALateConfigurationStartsTheLevelAsItWasCached) {
    MakeManagers(0);
    Wait(4);
    // Both the variant and the swap would pick another level than 001, but they come after it was
    // cached. The cached level is delivered at once, with no step in between.
    RemoteConfig::Instance().allConfigData.IsStoryNew = true;
    LevelSwapConfig::Build("1", "2");
    ConfigurationArrives();
    EXPECT_THAT(loaded, ElementsAre("001"));
    // This passes the 8 seconds after which the managers stop waiting, and the level must not be
    // delivered a second time.
    Wait(5);
    EXPECT_EQ(loaded.size(), 1);
}

TEST_F(LevelManagerTest, AnEarlyConfigurationWaitsForThePreCacheAndChoosesTheVariant) {
    RemoteConfig::Instance().allConfigData.IsStoryNew = true;
    StartAt(0);
    EXPECT_THAT(loaded, ElementsAre("001_New"));
    EXPECT_TRUE(log.Has("Chờ pre-cache..."));
    EXPECT_EQ(log.Count("LoadAsync Addressable"), 1);
}

TEST_F(LevelManagerTest, ASwappedOrLoopedLevelIsACopyUnderThePositionsNumber) {
    RemoteConfig::Instance().allConfigData.IngameTimeJson = R"({"3": 45})";
    LevelSwapConfig::Build("3", "4");
    // Four levels looping from index 2 bring index 6 back to 2, and the swap of 3 and 4 plays
    // index 3 there, which is "007". The copy takes ID 3 from its position, display number 7 from
    // index 6, and the time limit 45 listed under "3".
    StartAt(6);
    const auto asset = world->assets().Load<LevelDataSO>("007.json");
    const LevelDataSO& level = *Levels().CurrentLevel();
    EXPECT_EQ(std::tie(level.correctCode, level.levelID, level.levelDisplayID, level.timeLimit),
              std::tuple("007", 3, 7, 45));
    // The shared asset must keep its own values, or the same level would show the wrong number and
    // time wherever else it is played.
    EXPECT_EQ(std::tie(asset->levelID, asset->timeLimit), std::tuple(7, 60));
    EXPECT_EQ(Levels().GetNextLevelID(), 3);

    Levels().GoToLevelNoLoading(1);
    Wait(0.1);
    // Index 1 is neither swapped nor looped, so the asset itself is used and the pointers are
    // equal.
    EXPECT_EQ(Levels().CurrentLevel(), world->assets().Load<LevelDataSO>("002.json"));
}

TEST_F(LevelManagerTest, AWinIsOnDiskBeforeTheStateChanges) {
    StartAt(2);
    int savedAtWin = 0;
    GameEventBus::OnGameStateChanged().Subscribe(
        Game(), [&](GameState) { savedAtWin = engine::Preferences(data.path()).GetInt("CurrentLevel"); });
    GameEventBus::FireLevelCompleted();
    EXPECT_EQ(savedAtWin, 3);
    // The saved index has moved on to 3, but the current one stays at 2 until the player goes on.
    EXPECT_EQ(Levels().CurrentLevelIndex(), 2);
}

TEST_F(LevelManagerTest, TheFirstWinOnlySetsAFlagAndTheNextLevelIsReadyAtOnce) {
    StartAt(0);
    // A weak pointer, so that the test doesn't keep the level alive. `loaded` holds codes only, so
    // the level can be freed once the next has replaced it.
    const std::weak_ptr first = Levels().CurrentLevel();
    GameEventBus::FireLevelCompleted();
    EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 0);
    EXPECT_EQ(Prefs().GetInt("Level1Completed"), 1);

    // Gives the next level time to load ahead; the move can then deliver it without another wait.
    Wait(0.1);
    Levels().GoToNextLevel();
    EXPECT_THAT(loaded, ElementsAre("001", "002"));
    EXPECT_EQ(Levels().CurrentPlayType(), "next");
    EXPECT_TRUE(first.expired());

    GameEventBus::FireLevelRestarted();
    Wait(0.1);
    EXPECT_THAT(loaded, ElementsAre("001", "002", "002"));
    EXPECT_EQ(Levels().CurrentPlayType(), "retry");
}

TEST_F(LevelManagerTest, OfTwoJumpsOnlyTheLaterLevelArrives) {
    StartAt(2);
    Levels().GoToLevel(-3);
    Levels().GoToLevelNoLoading(3);
    Wait(0.2);
    EXPECT_THAT(loaded, ElementsAre("003", "007"));
    // The jump to -3 saves index 0, and the later jump without the loading screen leaves that
    // value alone. The fallback -1 tells a saved 0 from a missing entry.
    EXPECT_EQ(Prefs().GetInt("CurrentLevel", -1), 0);
}

TEST_F(LevelManagerTest, AFailedLoadIsReportedAndChangesNothingElse) {
    // The field is spelled levelId instead of levelID, and an unknown field makes the whole record
    // fail to load.
    content.Write("003.json", R"({"levelId": 3})");
    int failedIndex = -1;
    // Subscribed before the start, so that a failure during it is heard. The level manager doesn't
    // exist yet, so another object has to own the subscription.
    LevelManager::OnLevelLoadFailed().Subscribe(RemoteConfig::Instance(), [&](int index) { failedIndex = index; });
    StartAt(2);
    EXPECT_EQ(failedIndex, 2);
    EXPECT_TRUE(log.Has("PreCache thất bại cho resolved Index=2!"));
    EXPECT_TRUE(log.Has("Không load được level tại resolved Index=2!"));
    EXPECT_TRUE(log.Has("003.json: levelId: unknown field"));

    bool calledBack = false;
    Levels().LoadCurrentLevel([&] { calledBack = true; });
    Wait(0.2);
    // The callback runs after a failure too, so a caller waiting on it is not left hanging.
    EXPECT_TRUE(calledBack);
    EXPECT_EQ(log.Count("Không load được level tại resolved Index=2!"), 2);
    EXPECT_TRUE(log.Has("003.json: levelId: unknown field"));
    EXPECT_EQ(Levels().CurrentLevel(), nullptr);
    EXPECT_EQ(Game().CurrentState(), GameState::Loading);
    EXPECT_EQ(Prefs().GetInt("CurrentLevel"), 2);
}

TEST_F(LevelManagerTest, TakesOverTheStartUpScenesLoadUnlessASwapHasChangedIt) {
    // Swapping 2 with itself changes nothing, so the preloaded 002 is taken over. Swapped with 3,
    // index 1 needs index 2; the preload is dropped and 003 is loaded instead. The cache must be
    // empty after either start.
    for (const char* swappedWith : {"2", "3"}) {
        Restart();
        LevelSwapConfig::Build("2", swappedWith);
        LevelPreloadCache::Instance() = {world->assets().LoadAsync<LevelDataSO>("002.json"), 1, 1};
        StartAt(1);
        EXPECT_FALSE(LevelPreloadCache::Instance().IsValid());
    }
    EXPECT_THAT(loaded, ElementsAre("002", "003"));
    EXPECT_EQ(log.Count("Swap mismatch (preload=1, need=2)"), 1);
    EXPECT_EQ(log.Count("LoadAsync Addressable"), 1);
}

TEST_F(LevelManagerTest, ASwapWithAPlaceOutsideTheOrderIsLeftOutAndTheRestStands) {
    // Applied before the manager knows its order, as at a start, and again while it plays.
    LevelSwapConfig::Build("2,1", "9,3");
    StartAt(1);
    EXPECT_THAT(loaded, ElementsAre("002"));
    EXPECT_EQ(log.Count("[LevelSwapConfig] Pair 2 → 9 left out: the order has 4 levels."), 1);
    LevelSwapConfig::Build("2,1", "9,3");
    EXPECT_EQ(log.Count("Pair 2 → 9 left out"), 2);
    // The pair 2 to 9 is dropped, so index 1 plays itself, while 1 and 3 still trade places as
    // indices 0 and 2.
    for (const auto& [logical, played] : std::vector<std::pair<int, int>>{{0, 2}, {1, 1}, {2, 0}, {3, 3}}) {
        EXPECT_EQ(Levels().order().Locate(logical).dataIndex, played) << logical;
    }
}

class LevelTransitionTest : public test::GameTest {
protected:
    /// Presses Next, if the screen has that button, until the level is in.
    void PassTheScreen(int levelID) {
        // The condition acts as well as checks: each time round it taps the button if it can be
        // seen, then looks whether the wanted level is in.
        ASSERT_TRUE(StepUntil(
            [&] {
                if (!playtest::WhyHidden("NextButton")) {
                    Play("tap @NextButton");
                }
                const LevelRef& level = LevelManager::Instance()->CurrentLevel();
                return level && level->levelID == levelID;
            },
            30));
    }
};

TEST_F(LevelTransitionTest, AMoveIsIgnoredBeforeTheLoadAndPutOffWhileTheScreenFinishes) {
    Play("start 2\npref StoryProgress 2");
    LevelManager& levels = *LevelManager::Instance();
    GameEventBus::FireLevelCompleted();
    levels.GoToNextLevel();
    // The next level has not loaded yet, so this jump is dropped: level 3 arrives, not the level
    // at index 8.
    levels.GoToLevel(8);
    PassTheScreen(3);
    Play("expect level 3\nexpect pref CurrentLevel 2\nexpect pref StoryProgress 3");

    ASSERT_TRUE(PanelLoadingLevel::Instance()->IsTransitioning());
    // This time the level is in and only the screen is still finishing. The move is kept for
    // later: level 3 stays for now, and index 4, which is level 5, follows.
    levels.GoToLevel(4);
    Play("expect level 3");
    PassTheScreen(5);
    levels.GoToNextLevel();
    PassTheScreen(6);
    Play("expect state Playing");
}

TEST_F(LevelTransitionTest, ARemoteSwapPastTheEndPlaysThePlacesOwnLevelOnEveryStart) {
    // The second launch shows that the dropped pair does no harm on a later start either.
    Play(R"(remote LevelSwapFrom "5"
            remote LevelSwapTo "99"
            start 5
            expect level 5
            quit
            launch
            until state Playing
            expect level 5)");
    EXPECT_EQ(LevelManager::Instance()->CurrentLevel()->levelID, 5);
    EXPECT_GT(log.Count("[LevelSwapConfig] Pair 5 → 99 left out"), 0);
}

}  // namespace
}  // namespace game
