/*
 * Checks the canvas that survives scene loads: its toast, timed texts, loading spinner and single
 * instance. Each test starts from level 3, since the fixture's accessor dereferences the instance
 * without a check. Requests go straight to the canvas, and scripted waits then look at what stands
 * on the screen.
 */
#include "engine/scene/Hierarchy.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/UiText.h"
#include "shell/canvas/CanvasAllScene.h"
#include "shell/hud/UIBase.h"
#include "support/GameTest.h"

namespace game {
namespace {

class CanvasAllSceneTest : public test::GameTest {
protected:
    void SetUp() override { Play("start 3"); }

    static CanvasAllScene& canvas() { return *CanvasAllScene::Instance(); }
};

TEST_F(CanvasAllSceneTest, AToastShowsItsFullTimeWheneverItIsAskedFor) {
    for (const double gap : {1.0, 2.15, 2.28}) {  // While the last one stands, and early and late in its shrink.
        SCOPED_TRACE(gap);
        canvas().ShowNoti("first");
        phone.Wait(gap);
        canvas().ShowNoti("second");
        // A shrink left over from the first toast would show as an early hide or a scale other
        // than 1. The second must be gone 1.95 + 0.45 = 2.4 seconds after its call.
        Play("wait 1.95\nexpect visible @Toast");
        EXPECT_EQ(canvas().txtNoti->text, "second");
        EXPECT_EQ(canvas().txtNoti->transform().localScale().x, 1);
        Play("wait 0.45\nexpect hidden @Toast");
    }
}

TEST_F(CanvasAllSceneTest, ATextCallsBackOnceWhenItShrinksOrIsCutShort) {
    std::string calls;
    canvas().ShowTxtChange(*canvas().txtNoti, "a", 5, 0, [&calls] { calls += "a"; });
    phone.Wait(1);
    // Takes the text over after 1 second, so "a" is called back before its 5 seconds are up. "b"
    // needs 1 + 0.5 = 1.5 seconds, hence only "a" is heard 1.4 later.
    canvas().ShowTxtChange(*canvas().txtNoti, "b", 1, 0.5, [&calls] { calls += "b"; });
    phone.Wait(1.4);
    EXPECT_EQ(calls, "a");
    // Runs past the full time of "a" too, which must not call back again.
    phone.Wait(6);
    EXPECT_EQ(calls, "ab");
}

TEST_F(CanvasAllSceneTest, APopupTakesTheToastDown) {
    canvas().ShowNoti("hello");
    Play("wait 0.5\nexpect visible @Toast");
    engine::CreateObject("Popup").AddComponent<UIBase>().Show();
    Play("expect hidden @Toast");
}

TEST_F(CanvasAllSceneTest, TheSpinnerHidesTwoSecondsOfGameTimeAfterItsLastShow) {
    canvas().panelLoading->Show();
    phone.Wait(1.5);
    canvas().panelLoading->Show();
    Time().timeScale = 0;
    phone.Wait(5);
    Time().timeScale = 1;
    // 1.9 seconds here are 3.4 of game time after the first show, so the second show must have
    // restarted the count.
    Play("wait 1.9\nexpect visible @Spinner\nexpect hidden @CheckButton\nwait 0.2\nexpect hidden @Spinner");
}

TEST_F(CanvasAllSceneTest, ASecondCopyDestroysItself) {
    const Ref<CanvasAllScene> first = canvas();
    PerWorld<engine::SceneLoader>().Load("BeginScene");
    phone.Step();
    EXPECT_THAT(engine::FindComponents<CanvasAllScene>(), testing::ElementsAre(first.get()));
    EXPECT_EQ(CanvasAllScene::Instance(), first.get());
}

}  // namespace
}  // namespace game
