/*
 * Follows the tutorial of the first level from the finger that shows the drag, through the keys of
 * the code, to the check button. At each point one thing is open to the player and the finger
 * points at it; the tests read this through OpenKeys, FingerDistanceTo and the manager's step.
 * Popups, pauses, a reset, a resize and a change of level are then thrown in to see that the locks
 * and the finger end up right.
 */
#include "core/levels/LevelManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Hierarchy.h"
#include "gameplay/code/CodeButtonPool.h"
#include "gameplay/code/CodeInputController.h"
#include "gameplay/help/GhostShadow.h"
#include "gameplay/help/TutorialManager.h"
#include "playtest/Sight.h"
#include "support/GameTest.h"

namespace game {
namespace {

using Step = TutorialManager::TutorialStep;

class TutorialTest : public test::GameTest {
protected:
    static Step CurrentStep() { return engine::FindComponent<TutorialManager>()->step(); }

    static std::string OpenKeys() {
        std::string open;
        for (const Ref<CodeButton>& key : CodeButtonPool::LiveButtons()) {
            open += key->IsInteractable() ? key->Character() : "";
        }
        return open;
    }

    static float FingerDistanceTo(const std::string& target) {
        // Locate turns a name or a point in the world into the space of the finger's position, and
        // Near is a distance in that space.
        return glm::distance(Vec2(engine::FindObject("TutorialFinger")->transform().position()),
                             playtest::Locate(target));
    }

    void ReachCodeStep() { Play("start 1\nuntil visible @TutorialFinger 2\ndrag @Lantern 3.55,2.13 1\nwait 0.5"); }

    static constexpr float Near = 70;
};

TEST_F(TutorialTest, LeadsFromTheDragThroughEachKeyToTheCheck) {
    Play("start 1\nuntil visible @TutorialFinger 2\nexpect hidden @CheckButton");
    EXPECT_EQ(OpenKeys(), "");
    const Ref<GhostShadow> ghost = engine::FindComponent<GhostShadow>();
    // Two rounds, since the finger has to repeat the drag for as long as the player has not made
    // it.
    for (int loop = 0; loop < 2; ++loop) {
        ASSERT_TRUE(StepUntil([] { return FingerDistanceTo("@Lantern") < Near; }, 3));
        ASSERT_TRUE(StepUntil([] { return FingerDistanceTo("3.55,2.13") < Near; }, 3));
        EXPECT_LT(glm::distance(Vec2(ghost->transform().position()), Vec2(3.55F, 2.13F)), 1.5F);
    }

    Play("drag @Lantern 3.55,2.13 1\nwait 0.5");
    EXPECT_FALSE(ghost->object().GetComponent<engine::SpriteRenderer>()->IsVisible());
    for (const std::string next : {"O", "P", "E", "N"}) {
        EXPECT_EQ(OpenKeys(), next);
        EXPECT_LT(FingerDistanceTo("@" + CodeButtonPool::Live()->FindButton(next)->object().name), Near);
        // L is on a locked key and must be ignored. The check logged at the end compares OPEN with
        // OPEN, so no L got in.
        Play("expect hidden @CheckButton\ntype L" + next + "\nwait 0.5");
    }
    EXPECT_LT(FingerDistanceTo("@CheckButton"), Near);
    Play("tap @CheckButton\nexpect pref TutorialDone 1\nwait 0.3\nexpect hidden @TutorialFinger");
    EXPECT_EQ(log.Count("Check: 'OPEN' == 'OPEN' → True"), 1);
}

TEST_F(TutorialTest, TheVariantHasItsOwnTarget) {
    Play("remote IsStoryNew true\nstart 1\nuntil visible @TutorialFinger 2");
    EXPECT_TRUE(StepUntil([] { return FingerDistanceTo("1.8,0.92") < Near; }, 3));
    Play("drag @Candle 1.8,0.92 1\nwait 0.5");
    EXPECT_EQ(OpenKeys(), "H");
}

TEST_F(TutorialTest, ResetStartsTheCodeOver) {
    ReachCodeStep();
    // The check was already open with the whole code typed; the reset has to lock it again and
    // return to O.
    Play("type OPEN\ntap @ResetButton\nwait 1\nexpect hidden @CheckButton");
    EXPECT_EQ(OpenKeys(), "O");
    Play("type OPEN");
    EXPECT_EQ(CurrentStep(), Step::Check);
}

TEST_F(TutorialTest, APauseLeavesTheCheckLockedUntilTheCodeIsTyped) {
    ReachCodeStep();
    Play("type OP");
    // Two ways into a pause, through the settings and through a lost connection. With O and P
    // typed, E must be the open key after both.
    for (const char* pause : {"tap @SettingsButton\nwait 0.5\ntap @SettingsClose",
                              "offline\nuntil visible @PopupNoInternet 1\nonline\nuntil hidden @PopupNoInternet 1"}) {
        Play(pause);
        // Resuming must not hand the check back early. The tap here does nothing, which the count
        // of one check at the end confirms.
        Play("wait 0.5\nexpect state Playing\nexpect hidden @CheckButton\ntap @CheckButton");
        EXPECT_EQ(OpenKeys(), "E");
    }
    Play("type EN\ntap @CheckButton\nuntil state Win 1");
    EXPECT_EQ(log.Count("[CodeInput] Check"), 1);
}

TEST_F(TutorialTest, TheFingerHidesForAPopupAndFollowsAResize) {
    ReachCodeStep();
    Play("tap @HintButton\nwait 0.5\nexpect hidden @TutorialFinger\ntap @HintClose\nexpect visible @TutorialFinger");
    phone.world().Resize({1080, 2400});
    Play("wait 0.5");
    // Nothing has been typed, so the finger belongs on the key for O, in slot 2, wherever the new
    // screen puts it.
    EXPECT_LT(FingerDistanceTo("@CodeButton_Slot_2"), Near);
}

TEST_F(TutorialTest, StaysOffOnOtherLevels) {
    Play("start 2\nwait 2\nexpect hidden @TutorialFinger");
    EXPECT_EQ(engine::FindComponent<TutorialManager>(), nullptr);
    EXPECT_EQ(OpenKeys().size(), 9);
}

TEST_F(TutorialTest, LetsGoOfTheCheckWhenItsLevelGoes) {
    ReachCodeStep();
    LevelManager::Instance()->GoToLevelNoLoading(1);
    // The tutorial held the check and the keys locked; on the next level they must be free.
    Play("until level 2 5\nwait 1\nexpect visible @CheckButton");
    EXPECT_EQ(OpenKeys().size(), 9);
}

}  // namespace
}  // namespace game
