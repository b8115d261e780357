/*
 * Drives the developers' level panel by touch and keyboard, with tap positions taken from the same
 * layout function that the panel offers. The remote config names the versions that may use it:
 * named before the start it opens at once, named later it waits for quick taps in its corner, and
 * otherwise it stays shut. Level changes pass through the between-level screen, so the tests press
 * Next there before they look at the level.
 */
#include "core/config/RemoteConfig.h"
#include "core/levels/LevelManager.h"
#include "engine/debug/DebugGui.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Keyboard.h"
#include "shell/between/PanelLoadingLevel.h"
#include "shell/dev/DebugLevelJumper.h"
#include "support/GameTest.h"

namespace game {
namespace {

class DebugLevelJumperTest : public test::GameTest {
protected:
    static DebugLevelJumper& Panel() { return *engine::FindComponent<DebugLevelJumper>(); }

    /// The panel's parts on a screen of 1080 by 1920, where a panel unit is a pixel.
    static DebugLevelJumper::PanelLayout Layout() { return DebugLevelJumper::LayoutFor({1080, 1920}, true); }

    /// A tap at the middle of an area, given from the top left in pixels.
    void Press(const engine::GuiArea& area) {
        const Vec2 pixel(area.x + area.width / 2, area.y + area.height / 2);
        // Turns pixels from the top left into the script's units, 100 pixels each, with the origin
        // at the middle and y upwards. Pixel (540, 960) becomes (0, 0). The short wait lets the
        // panel react before the next step.
        Play(fmt::format("tap {},{}\nwait 0.1", pixel.x / 100 - 5.4F, 9.6F - pixel.y / 100));
    }

    // Probes a point that the open body covers and the corner button alone does not, so a hidden
    // body reads as not drawn even while the panel is unlocked.
    static bool Drawn() { return engine::TheDebugGui().Covers({700, 1500}); }

    /// Presses Next on the between-level screen and waits until the level behind it shows.
    void PassTheScreen() {
        Play("until visible @NextButton 5\ntap @NextButton");
        // The next level is already there behind the screen, but input and checks have to wait for
        // the transition to end.
        ASSERT_TRUE(StepUntil([] { return !PanelLoadingLevel::Instance()->IsTransitioning(); }));
    }
};

TEST_F(DebugLevelJumperTest, TheShippedGameNeitherDrawsItNorCountsTheCornerTaps) {
    Play("start 3");
    const engine::GuiArea corner = Layout().corner;
    // Ten quick taps are more than the seven that open the panel for a named version.
    for (int tap = 0; tap < 10; ++tap) {
        Press(corner);
    }
    EXPECT_FALSE(Panel().IsOpen());
    EXPECT_FALSE(Drawn());
    Play("expect level 3");
}

TEST_F(DebugLevelJumperTest, OnAPortraitPhoneItStandsTenFromTheRightAndBelowTheTop) {
    const DebugLevelJumper::PanelLayout layout = Layout();
    EXPECT_EQ(layout.panel.width, 840);
    // With a width of 840 the left edge is at 230, which leaves 10 of the 1080 units free on the
    // right.
    EXPECT_EQ(layout.panel.x + layout.panel.width, 1070);
    EXPECT_EQ(layout.panel.y, 102);
    EXPECT_EQ(layout.forceWin.y + layout.forceWin.height + 4 + 50 + 32, layout.panel.y + layout.panel.height);
    // The flag tells whether the body is shown; without it the panel is just 120 high.
    EXPECT_EQ(DebugLevelJumper::LayoutFor({1080, 1920}, false).panel.height, 120);
}

TEST_F(DebugLevelJumperTest, ANamedVersionOpensItAtOnceToStepJumpRestartAndWin) {
    // The version has to be set before the start for the panel to open without taps.
    Play("remote IsCheatVersion \"1.0.0\"\nstart 3");
    ASSERT_TRUE(Panel().IsOpen());
    ASSERT_TRUE(Drawn());
    const DebugLevelJumper::PanelLayout layout = Layout();

    Press(layout.next);
    EXPECT_EQ(Panel().status(), "→ Level tiếp theo");
    PassTheScreen();
    Play("expect level 4");

    Press(layout.previous);
    // The status gives the index from zero, so index 2 is level 3, the same number that the
    // preference stores.
    EXPECT_EQ(Panel().status(), "→ Index 2");
    PassTheScreen();
    Play("expect level 3\nexpect pref CurrentLevel 2");

    // The first three are refused and leave the level alone. The last is accepted with its spaces
    // trimmed, and comes last because it leads away from the level.
    for (const char* typed : {"0", "-3", "ab", " 12 "}) {
        Press(layout.jumpInput);
        // The refused entries have at most two characters, so four presses empty the field before
        // the next one is typed.
        for (int i = 0; i < 4; ++i) {
            engine::TheKeyboard().Press(engine::Key::Backspace);
            Play("wait 0.05");
        }
        engine::TheKeyboard().Type(typed);
        Press(layout.go);
        if (std::string_view(typed) != " 12 ") {
            EXPECT_EQ(Panel().status(), "⚠ Nhập số level (≥1)!") << typed;
        }
    }
    EXPECT_EQ(Panel().status(), "→ Level 12");
    Play("until visible @NextButton 5");
    EXPECT_EQ(log.Count("_pendingLevelID=12, CurrentLevelIndex=11"), 1);
    PassTheScreen();
    Play("expect level 12\nexpect pref CurrentLevel 11");

    Press(layout.restart);
    PassTheScreen();
    Play("expect level 12\nexpect state Playing");

    Press(layout.forceWin);
    // Winning moves the saved index on from 11 to 12 before the next level is entered.
    Play("expect state Win\nexpect pref CurrentLevel 12");
}

TEST_F(DebugLevelJumperTest, AVersionNamedLaterWaitsForTapsInTheCornerCloseTogether) {
    Play("start 3");
    // Changes the config in memory after the start, so the panel is permitted but still locked.
    RemoteConfig::Instance().allConfigData.IsCheatVersion = "1.0.0";
    const engine::GuiArea corner = Layout().corner;
    // Six taps are one short. The pause of 1.2 seconds then drops them, so the next corner tap
    // counts as the first and six more make seven.
    for (int tap = 0; tap < 6; ++tap) {
        Press(corner);
    }
    Play("wait 1.2");
    Press({100, 100, 10, 10});
    Press(corner);
    EXPECT_FALSE(Panel().IsOpen()) << "the count began again, and taps elsewhere do not count";
    for (int tap = 0; tap < 6; ++tap) {
        Press(corner);
    }
    EXPECT_TRUE(Panel().IsOpen());
    EXPECT_EQ(Panel().status(), "🔓 Debug panel mở khóa!");

    Press(corner);
    EXPECT_FALSE(Drawn()) << "its corner button hides the body";
    engine::TheKeyboard().Press(engine::Key::F1);
    Play("wait 0.1");
    EXPECT_TRUE(Drawn());
}

}  // namespace
}  // namespace game
