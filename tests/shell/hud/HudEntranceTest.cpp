/*
 * Plays levels by script and checks where the HUD's parts stand before, during and after they
 * slide in. Each entrance test reads the positions once the first level has settled for two
 * seconds, then compares later readings with them: unequal during a slide, equal after it. The
 * last two tests share a step that taps the settings button just after a right code, and check
 * that the settings stay shut until the next level or story scene is ready for them.
 */
#include "core/state/GameManager.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/RectTransform.h"
#include "shell/hud/BottomInGameLayout.h"
#include "shell/hud/UIManager.h"
#include "support/GameTest.h"

namespace game {
namespace {

class HudEntranceTest : public test::GameTest {
protected:
    /// The parts that slide in, by their anchored places.
    static std::vector<Vec2> Places() {
        // The bar and TopBar are dereferenced unchecked, so a level must have been started first.
        const BottomInGameLayout& bar = *UIManager::LiveBar();
        std::vector<Vec2> places;
        for (const engine::RectTransform* rect :
             {engine::FindObject("TopBar")->GetComponent<engine::RectTransform>(), bar.codeDisplayAreaRect.get(),
              bar.hintButtonRect.get(), bar.searchButtonRect.get()}) {
            places.push_back(rect->anchoredPosition());
        }
        return places;
    }

    /// As a level that comes in does.
    static void Enter() {
        // The game is already in Playing at each call, so it has to leave that state before it can
        // enter it again.
        GameManager::Instance()->ChangeState(GameState::Loading);
        GameManager::Instance()->ChangeState(GameState::Playing);
    }

    /// A player who checks the right code and at once reaches for the settings.
    void CheckAndReachForTheSettings() {
        Play(
            "tap @CheckButton\nwait 0.1\ntap @SettingsButton\nwait 0.1\nexpect state Playing\nexpect hidden "
            "@SettingsClose");
    }
};

TEST_F(HudEntranceTest, AnEntranceOverAnotherLeavesTheHudWhereItBelongsOnEveryScreen) {
    Play("start 2\nwait 2");
    const std::vector<Vec2> resting = Places();
    for (const double slidingFor : {0.35, 0.6}) {  // Waiting to slide, and half-way.
        Enter();
        Play(fmt::format("wait {}", slidingFor));
        EXPECT_NE(Places(), resting);
        // This entrance begins while the last is still under way; if it took the parts' present
        // places for their resting ones, the comparison below would fail.
        Enter();
        Play("wait 2");
        EXPECT_EQ(Places(), resting);
    }

    phone.world().Resize({1536, 2048});
    Enter();
    Play("wait 0.6");
    // The screen changes from 3:4 to a tall one in the middle of the slide, so targets worked out
    // for the first size must not survive into the second.
    phone.world().Resize({1080, 2400});
    Play("wait 2\nexpect visible @HintButton\nexpect visible @SearchButton\nexpect visible @SettingsButton");
    EXPECT_EQ(Places(), resting);
}

TEST_F(HudEntranceTest, TheSettingsStayShutFromARightCodeToTheNextLevelWhichEnters) {
    Play("start 2\nwait 2\ntype BUD");
    const std::vector<Vec2> resting = Places();
    CheckAndReachForTheSettings();
    Play("until state Win 1\ninclude tests/scripts/_next-level.play\nuntil state Playing 10\nexpect level 3\nwait 0.3");
    EXPECT_NE(Places(), resting) << "the new level's HUD slides in";
    // Finding the settings still hidden after the slide shows that the early tap was dropped and
    // not merely delayed.
    Play(
        "wait 2\nexpect hidden @SettingsClose\ntap @SettingsButton\nexpect state Paused\nwait 0.5\ntap @SettingsClose");
    EXPECT_EQ(Places(), resting);
    Play("expect state Playing\nexpect visible @CheckButton");
}

TEST_F(HudEntranceTest, NoSettingsCoverTheStoryAfterTheFirstLevel) {
    Play(R"(include tests/scripts/story/_first-start.play
            include tests/scripts/story/_door.play
            wait 1
            drag @Lantern 3.55,2.13 1
            wait 0.5
            type OPEN)");
    CheckAndReachForTheSettings();
    Play(R"(until log "[StoryManager] Đang phát Cảnh 2" 5
            expect hidden @SettingsClose
            until visible @Vase 30
            include tests/scripts/story/_vase.play
            expect hidden @SettingsClose
            wait 2
            tap @SettingsButton
            expect state Paused)");
}

}  // namespace
}  // namespace game
