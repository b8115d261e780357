/*
 * Opens the developers' panel the way a developer does, by unlocking debugging and tapping its
 * button, and then tries what its buttons do. The checks look for what outlasts a tap: saved
 * preferences, objects that must exist once, and a game that can still be played after a reload or
 * launched after a wipe.
 */
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Keyboard.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/dev/PanelHack.h"
#include "support/GameTest.h"

namespace game {
namespace {

class PanelHackTest : public test::GameTest {
protected:
    void Open() {
        Play("start 3");
        // The button is hidden until debugging is unlocked, so the tap that follows depends on
        // this call.
        KeepObject::Instance()->UnlockDebug();
        Play("tap @BtnHack\nwait 0.1\nexpect visible @PanelHack");
    }
};

TEST_F(PanelHackTest, CannotBeOpenedWithoutTheUnlock) {
    Play("start 3\nexpect hidden @BtnHack");
    // Goes round the hidden button, to show that the canvas itself also refuses while debugging is
    // locked.
    CanvasAllScene::Instance()->ShowHack();
    Play("expect hidden @PanelHack");
}

TEST_F(PanelHackTest, MakesOneAdInspectorButtonBesideTheDebugger) {
    Open();
    Play("tap @BtnExit\nexpect hidden @PanelHack\ntap @BtnHack\nwait 0.1\nexpect visible @BtnAdInspector");
    const std::vector<engine::Object*> inspectors = phone.world().hierarchy().FindAll("BtnAdInspector");
    // The panel has been opened twice by now, so a button made at each opening would be found
    // twice.
    ASSERT_EQ(inspectors.size(), 1U);
    EXPECT_EQ(inspectors[0]->siblingIndex(), engine::FindObject("BtnShowMediationDebugger")->siblingIndex() + 1);
}

TEST_F(PanelHackTest, AFlagButtonIsRedWhileItsFlagIsOn) {
    Open();
    // A reference into the live image, so both comparisons below read the color as it is after the
    // tap before them.
    const Color& color = engine::FindObject("BtnDebug")->GetComponent<engine::UiImage>()->color;
    Play("tap @BtnDebug\nexpect pref IsDebug 1");
    EXPECT_EQ(color, (Color{1, 0, 0, 1}));
    Play("tap @BtnDebug\nexpect pref IsDebug 0");
    EXPECT_EQ(color, Color{});
}

TEST_F(PanelHackTest, FollowsTheFingerOnAScaledCanvas) {
    // Set before the game starts, so that the canvas is laid out at half of 1080 by 1920.
    phone.screenSize = {540, 960};
    Open();
    const engine::Transform& panel = engine::FindObject("PanelHack")->transform();
    const Vec3 before = panel.position();
    Play("drag 0,6 0,2");
    // The drag covers 4 units, which are 400 pixels at full size and 200 here. A panel that
    // ignored the canvas scale would miss this by far more than the 20 allowed.
    EXPECT_NEAR(panel.position().y - before.y, -200, 20);
}

TEST_F(PanelHackTest, TheLevelCanBePlayedAfterAReloadUnderOneBanner) {
    Open();
    Play("tap @BtnReload\nwait 2");
    // A start with the debugging unlocked shows the level panel over everything, and the finger reaches nothing under
    // it: the developer puts it away first.
    engine::TheKeyboard().Press(engine::Key::F1);
    Play("wait 0.1\ntap @BtnExit\nexpect hidden @PanelHack\nuntil visible @CheckButton 5\nexpect state Playing");
    EXPECT_EQ(phone.world().hierarchy().FindAll("AdExpand").size(), 1U);
    // Solving the level with its own script shows that touches reach the board again.
    Play("continue content/levels/003/solve.play");
}

TEST_F(PanelHackTest, WipingLeavesAFreshInstall) {
    Open();
    Play("tap @BtnClear\nwait 0.1");
    // Wiping also ends the game, so the preferences are read from the phone while nothing runs.
    ASSERT_FALSE(phone.IsRunning());
    // Also what the way out saves of the level that was being played.
    for (const char* key : {"CurrentLevel", "StoryProgress", "IsFirstOpen", "CountShowAOA", "pending_exitgame",
                            "exitgame_level", "background_time_ticks"}) {
        EXPECT_FALSE(phone.preferences().HasKey(key)) << key;
    }
    // The long wait would count as time in the background if a timestamp had survived. The launch
    // has to begin with the story, as on a first open.
    Play("wait 1000\nlaunch\nuntil story 5\nexpect pref IsFirstOpen 1");
    EXPECT_EQ(log.Count("exitgame from prev session"), 0);
}

}  // namespace
}  // namespace game
