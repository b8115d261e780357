/*
 * Plays the feeding game from bubble to fed animal and checks popping, falling, dragging, peeking
 * and what a replaced level leaves behind. A bubble flies in and hovers, a press on it frees its
 * food, and the food is dragged to an animal, which either eats it or peeks up. The waits are
 * derived from the record in StartFeed, so a change to its speeds or delays means recalculating
 * them. Input goes through Press, MoveTo and Release, each of which also takes a frame.
 */
#include "minigames/MiniGameTest.h"
#include "minigames/animal_feed/AnimalFeedController.h"
#include "minigames/animal_feed/BubbleItem.h"
#include "minigames/hat_drop/DraggableItem.h"

namespace game {
namespace {

using engine::FindComponent;
using engine::FindObject;
using test::StandsAt;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimalFeedTest : public test::MiniGameTest {
protected:
    /// Two animals, at -3 and 3, that peek up by one unit. Each bubble flies from (-8, 4) to (0, 4) in a second,
    /// without bobbing, and its food falls to -3.
    void StartFeed(std::string_view extra = R"("bubbleFlySpeed": 8)") {
        // `extra` wins over these fields, and passing one also drops the default fly speed of 8.
        // With that default, a bubble appears after the 0.5 second delay and covers its 8 units in
        // one second, so it hovers from about 1.5 seconds on.
        Start("LV81", "lv81", R"(
            "itemSpawnPosition": [-8, 4], "bubbleStopPosition": [0, 4], "bubbleFloatAmplitude": 0,
            "floorY": -3, "fallSpeed": 20, "respawnDelay": 0.5, "firstWrongPeekDuration": 1,
            "animalSlots": [
                {"animalID": 1, "sprite": "red.svg", "position": [-3, 0], "peekUpPosition": [-3, 1]},
                {"animalID": 2, "sprite": "red.svg", "position": [3, 0], "peekUpPosition": [3, 1]}],
            "foodItems": [{"foodID": 1, "foodSprite": "red.svg", "bubbleSprite": "red.svg"},
                          {"foodID": 2, "foodSprite": "red.svg", "bubbleSprite": "red.svg"}],
            "completionObjects": [{"sprite": "red.svg", "targetPosition": [0, 2]}])",
              extra);
    }

    // Null once every bubble has popped, which is how the tests see that the next one has not come
    // yet.
    static BubbleItem* Bubble() { return FirstNot<BubbleItem>(BubbleItem::State::Popped); }
    static DraggableItem* Food() { return FirstNot<DraggableItem>(DraggableItem::State::Done); }

    static float AnimalHeight(int id) { return FindObject(fmt::format("Animal_{}", id))->transform().position().y; }

    /// Pops the hovering bubble with a quick tap and feeds its food, once it has landed, to the animal at `x`.
    void Feed(float x) {
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(StepUntil([] { return Bubble() != nullptr && Bubble()->state() == BubbleItem::State::Hovering; }));
        Press({0, 4});
        Release({0, 4});
        // Leaves the food time to reach the floor, since the drag starts from wherever the food is
        // at that moment.
        Wait(1.5);
        Drag(Food(), {x, 0});
    }

    [[nodiscard]] int Eaten() const { return FindComponent<AnimalFeedController>()->correctCount(); }
};

TEST_F(AnimalFeedTest, ATapLetsTheFoodFallAndAHeldPressPutsItUnderTheFinger) {
    StartFeed();
    Wait(1.6);
    EXPECT_THAT(Bubble(), StandsAt(0, 4));
    Press({0, 4});
    Release({0, 4});
    ASSERT_NE(Food(), nullptr);
    EXPECT_FALSE(Food()->IsDragging());
    EXPECT_FALSE(FindObject("Bubble"));
    Wait(1.5);
    EXPECT_THAT(Food(), StandsAt(0, -3));
    Drag({0, -3}, {-3, 0});
    EXPECT_EQ(Eaten(), 1);

    Wait(1.6);
    // Half a unit beside the centre, to check that the food keeps its offset from the finger: with
    // the finger at x = 3.5 it stands at 3.
    Press({0.5, 4});
    Wait(0.1);
    // A held press does not hand over the food at once; it appears between the two checks and is
    // already being dragged.
    EXPECT_EQ(Food(), nullptr);
    Wait(0.1);
    ASSERT_NE(Food(), nullptr);
    EXPECT_TRUE(Food()->IsDragging());
    MoveTo({3.5, 0.2F});
    EXPECT_THAT(Food(), StandsAt(3, 0.2F));
    Release({3.5, 0.2F});
    EXPECT_EQ(Eaten(), 2);
    Wait(0.7);
    EXPECT_THAT(FindObject("Completion"), StandsAt(0, 2));
}

TEST_F(AnimalFeedTest, OnlyAPressThatBeginsOnTheBubblePopsItEvenInFlight) {
    StartFeed(R"("bubbleFlySpeed": 2)");
    Wait(1.5);  // A second of its four-second flight.
    // The finger goes down above the bubble and then slides to its place in flight: after one
    // second at speed 2, x is -8 + 2 = -6. Sliding onto it must not pop it.
    Press({0, 6});
    MoveTo({-6, 4});
    Wait(0.3);
    Release({-6, 4});
    EXPECT_EQ(Bubble()->state(), BubbleItem::State::Flying);

    // The bubble is still moving, so its position is read right before the press.
    const Vec2 onIt(Bubble()->transform().position());
    Press(onIt);
    Release(onIt);
    EXPECT_EQ(Bubble(), nullptr);
    EXPECT_NE(Food(), nullptr);
}

TEST_F(AnimalFeedTest, ABubbleThatNeedNotCrossHoversAtOnce) {
    // The spawn point already has the x of the stop position, 0; its different y does not call for
    // a flight. The wait only just outlasts the spawn delay of 0.5.
    StartFeed(R"("itemSpawnPosition": [0, 1])");
    Wait(0.55);
    EXPECT_EQ(Bubble()->state(), BubbleItem::State::Hovering);
}

TEST_F(AnimalFeedTest, TheFirstWrongFeedRaisesEveryAnimalAndHoldsTheNextBubbleLaterOnlyTheFedOne) {
    StartFeed();
    // The first food has id 1 and x = 3 is where animal 2 stands, so this is a wrong feed. The
    // same food comes back afterwards.
    Feed(3);
    Wait(0.3);
    EXPECT_FLOAT_EQ(AnimalHeight(1), 1);
    EXPECT_FLOAT_EQ(AnimalHeight(2), 1);
    // After 1.1 seconds the animals are still up, held by firstWrongPeekDuration. The next bubble
    // is missing at 1.6 seconds and there at 2.1, so its delay starts only after the peek.
    Wait(0.8);
    EXPECT_FLOAT_EQ(AnimalHeight(1), 1);
    Wait(0.5);
    EXPECT_FLOAT_EQ(AnimalHeight(1), 0);
    EXPECT_EQ(Bubble(), nullptr);
    Wait(0.5);
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->FoodID(), 1);

    Feed(3);
    Wait(0.3);
    EXPECT_FLOAT_EQ(AnimalHeight(1), 0);
    EXPECT_FLOAT_EQ(AnimalHeight(2), 1);
    Wait(0.3);
    EXPECT_NE(Bubble(), nullptr);  // The next one did not wait for the peek.
    Wait(0.3);
    EXPECT_FLOAT_EQ(AnimalHeight(2), 0);
    EXPECT_EQ(Eaten(), 0);
}

TEST_F(AnimalFeedTest, ASecondPeekOfTheSameAnimalStartsItsPeekAgain) {
    StartFeed();
    auto& game = *FindComponent<AnimalFeedController>();
    // Takes the position in animalSlots, not the id: index 0 is the animal with id 1.
    game.TriggerPeekAt(0);
    Wait(0.3);
    game.TriggerPeekAt(0);
    Step();
    EXPECT_LT(AnimalHeight(1), 0.2);  // It rises again from where it rests.
    Wait(0.35);                       // The first peek would be down by now.
    EXPECT_FLOAT_EQ(AnimalHeight(1), 1);
    Wait(0.3);
    EXPECT_FLOAT_EQ(AnimalHeight(1), 0);
}

TEST_F(AnimalFeedTest, AnyNumberOfAnimalsCanPeek) {
    std::string animals;
    for (int id = 1; id <= 20; ++id) {
        animals +=
            fmt::format(R"({}{{"animalID": {}, "sprite": "red.svg", "position": [{}, -2], "peekUpPosition": [{}, 0]}})",
                        id == 1 ? "" : ",", id, id, id);
    }
    Start("LV81", "lv81", fmt::format(R"("animalSlots": [{}])", animals), "");
    // Index 19 is the last of the twenty, Animal_20, which rises from -2 to 0 while its neighbour
    // stays down.
    FindComponent<AnimalFeedController>()->TriggerPeekAt(19);
    Wait(0.3);
    EXPECT_FLOAT_EQ(AnimalHeight(20), 0);
    EXPECT_FLOAT_EQ(AnimalHeight(19), -2);
}

TEST_F(AnimalFeedTest, AFoodHandedOverAfterTheFingerHasLiftedFallsInsteadOfHanging) {
    StartFeed();
    Wait(1.6);
    // Asks for the food to be handed to the finger although no finger is down. Without a release
    // to end it, such a drag would leave the food hanging.
    Bubble()->Pop(true);
    Step(2);
    EXPECT_FALSE(Food()->IsDragging());
    Wait(1.5);
    EXPECT_THAT(Food(), StandsAt(0, -3));
}

TEST_F(AnimalFeedTest, ALevelReplacedMidDragOrMidPeekLeavesTheNextOneAlone) {
    StartFeed();
    Feed(3);
    Wait(0.1);
    // Animal 2 of the old level is in the middle of its peek; its namesake in the new level must
    // rest at 0.
    StartFeed();
    Step();
    EXPECT_FLOAT_EQ(AnimalHeight(2), 0);

    Wait(1.6);
    Press({0, 4});
    Wait(0.3);
    MoveTo({1, 1});
    // The old food is in the hand at this moment. The rest of the gesture ends on animal 1, so a
    // drag that outlived its level would show up as a feed or a peek.
    StartFeed();
    MoveTo({-3, 0});
    Release({-3, 0});
    Wait(1.6);
    EXPECT_EQ(Eaten(), 0);
    EXPECT_THAT(Bubble(), StandsAt(0, 4));
    EXPECT_FLOAT_EQ(AnimalHeight(1), 0);
}

TEST_F(AnimalFeedTest, AFoodThatNoAnimalEatsAndTwoAnimalsOfOneIdAreReported) {
    const auto record = Parse<MiniGameData>(R"({"enabled": true, "gameType": "LV81", "lv81": {
        "animalSlots": [{"animalID": 1}, {"animalID": 1}],
        "foodItems": [{"foodID": 1, "bubbleSprite": "red.svg"}, {"foodID": 3, "bubbleSprite": "red.svg"}]}})");
    EXPECT_THAT(record.FindProblems(),
                ElementsAre(HasSubstr("several animals have the id 1"), HasSubstr("no animal eats the food 3")));
}

}  // namespace
}  // namespace game
