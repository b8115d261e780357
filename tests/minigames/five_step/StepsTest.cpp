/*
 * Runs three of the steps, tap sequence, flower arranging and card pick, each on a host of its own
 * without a whole level around it. Begin parses the JSON into the step's data and counts
 * completions through the callback. Taps go through the simulated touch input, while flowers are
 * found with FlowerDraggable::GetTopAtPoint and dragged by calling their handlers directly. Waits
 * are chosen against the durations in the JSON, so changing one means checking the other.
 */
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/MiniGameTest.h"
#include "minigames/five_step/FlowerDraggable.h"
#include "minigames/five_step/Step1TapSequenceStep.h"
#include "minigames/five_step/Step3FlowerArrangeStep.h"
#include "minigames/five_step/Step5CardPickStep.h"

namespace game {
namespace {

using engine::FindObject;
using test::StandsAt;

class StepsTest : public test::MiniGameTest {
protected:
    // Game is the component that runs the step and Data the type its JSON is parsed into; the two
    // have to belong together.
    template <class Game, class Data>
    void Begin(std::string_view json) {
        engine::Object& host = engine::CreateObject("Host");
        host.AddComponent<Game>().Begin(Parse<Data>(json), host, [this] { ++completions; });
    }

    /// Two flowers at different heights, each above the other's slot.
    void BeginFlowers() {
        Begin<Step3FlowerArrangeStep, Step3Data>(R"({"swapAxis": "OnlyX", "snapDuration": 0.05,
            "flowers": [{"flowerID": "a", "sprite": "red.svg", "spawnPosition": [3, 1]},
                        {"flowerID": "b", "sprite": "red.svg", "spawnPosition": [-3, 1.5]}],
            "slots": [{"requiredFlowerID": "a", "position": [-3, 0]}, {"requiredFlowerID": "b", "position": [3, 0]}],
            "rewardSprite": "red.svg", "rewardTargetPosition": [0, 4]})");
    }

    // The whole drag happens without a frame in between. A failed ASSERT_NE leaves just this
    // helper, and the test goes on.
    static void DragFlower(Vec2 from, Vec2 to) {
        FlowerDraggable* flower = FlowerDraggable::GetTopAtPoint(from);
        ASSERT_NE(flower, nullptr);
        flower->OnBeginDrag(from);
        flower->OnDrag(to);
        flower->OnEndDrag();
    }

    int completions = 0;
};

TEST_F(StepsTest, ATapOutOfTurnBringsEverythingBackEvenWhatIsStillFading) {
    Begin<Step1TapSequenceStep, Step1Data>(R"({"rewardSprite": {"sprite": "red.svg"}, "tapObjects": [
        {"sprite": "red.svg", "position": [-3, 0], "fadeDuration": 2}, {"sprite": "red.svg"},
        {"sprite": "red.svg", "position": [3, 0]}]})");
    Tap({-3, 0});
    Tap({3, 0});
    Tap({0, 0});  // Too early to count.
    // Longer than the first object's fade of 2: had the wrong tap not stopped that fade, the
    // object would be gone by now.
    Wait(3);
    EXPECT_TRUE(Shows("S1_Tap_0") && Shows("S1_Tap_1") && Shows("S1_Tap_2"));

    for (const float x : {-3.0F, 0.0F, 3.0F}) {
        EXPECT_FALSE(Shows("S1_Reward"));
        Tap({x, 0});
    }
    Wait(0.9);
    EXPECT_EQ(completions, 0);
    Wait(0.2);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(Shows("S1_Reward") && !Shows("S1_Tap_2"));
}

TEST_F(StepsTest, AFlowerGoesHomeUnlessItMeetsAnotherAndTheRightOrderWins) {
    BeginFlowers();
    DragFlower({3, 1}, {3, 5});
    Wait(0.2);
    EXPECT_THAT(FindObject("S3_Flower_a"), StandsAt(3, 1));

    // Dropped 1.5 short of the other flower, which is near enough to swap. With OnlyX the two
    // trade x and keep their heights, so a ends at (-3, 1) and b at (3, 1.5).
    DragFlower({3, 1}, {-1.5, 1});
    Wait(0.2);
    EXPECT_THAT(FindObject("S3_Flower_a"), StandsAt(-3, 1));
    EXPECT_THAT(FindObject("S3_Flower_b"), StandsAt(3, 1.5));

    Wait(2.5);
    EXPECT_EQ(FlowerDraggable::GetTopAtPoint({-3, 1}), nullptr);
    EXPECT_THAT(FindObject("S3_Reward"), StandsAt(0, 4));
    EXPECT_EQ(completions, 1);
}

TEST_F(StepsTest, TheFlowersWinOnceHoweverFastTheyAreSwapped) {
    BeginFlowers();
    // The first swap already makes the right order, the second undoes it and the third makes it
    // again. Each wait of 0.08 outlasts the snap of 0.05, yet the win must be counted once.
    for (const float x : {3.0F, -3.0F, 3.0F}) {
        DragFlower({x, 1}, {-x, 1});
        Wait(0.08);
    }
    Wait(4);
    EXPECT_EQ(completions, 1);
}

TEST_F(StepsTest, AFlowerCaughtOnItsWayHomeStaysUnderTheFinger) {
    BeginFlowers();
    DragFlower({3, 1}, {3, 5});
    // No frame has passed since the drop, so the flower is still at (3, 5) with its way home just
    // begun. Taking it must stop that move, which would be over within the 0.2 waited below.
    FlowerDraggable::GetTopAtPoint({3, 5})->OnBeginDrag({3, 5});
    Wait(0.2);
    EXPECT_THAT(FindObject("S3_Flower_a"), StandsAt(3, 5));
}

TEST_F(StepsTest, AWrongZonePlaysOutBeforeTheRightOneEarnsACardThatCanBeDragged) {
    Begin<Step5CardPickStep, Step5Data>(R"({
        "skeletonEntry": {"skeletonConfig": {"skeletonDataAsset": "actor.skeleton.json", "initialSkin": "bee"}},
        "rounds": [{"skinName": "wasp", "idleAnimName": "doze", "rewardSprite": "red.svg", "rewardSpawnPosition": [0, 5],
                    "colliders": [{"position": [-2, 0], "animName": "act"}, {"position": [2, 0], "isCorrect": true}]}]})");
    // A plain pointer, not to be read after the right tap below, which takes the skeleton away.
    const auto* character = engine::FindComponent<engine::WorldSkeleton>();
    Wait(0.6);
    EXPECT_EQ(character->skin(), "bee");
    EXPECT_EQ(character->current()->name(), "intro");
    EXPECT_TRUE(log.Has("no skin \"wasp\"") && log.Has("no animation \"doze\""));

    Tap({-2, 0});
    // The right zone is ignored while the wrong one's animation plays, here and again 0.9 later.
    Tap({2, 0});
    Wait(0.9);
    Tap({2, 0});
    Wait(0.5);
    EXPECT_FALSE(Shows("S5_Reward"));

    Tap({2, 0});
    Step(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(Shows("S5_Skeleton") || Shows("S5_Col_0_correct"));

    const auto* card = FindObject("S5_Reward")->GetComponent<engine::SpriteRenderer>();
    // Taken 0.5 right of its centre, the card keeps that offset and ends at x = 2 for a finger at
    // 2.5. It is drawn at order 20 while held and at 10 once released.
    Press({0.5, 5});
    MoveTo({2.5, -1});
    EXPECT_EQ(card->sortingOrder, 20);
    Release({2.5, -1});
    EXPECT_EQ(card->sortingOrder, 10);
    EXPECT_THAT(card, StandsAt(2, -1));
}

}  // namespace
}  // namespace game
