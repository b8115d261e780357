/*
 * Puts items into numbered slots and follows the rabbit that visits them once they are filled. An
 * item snaps during the drag, into a free slot with its own number, and is locked there; when the
 * last one is in, the rabbit goes from slot to slot by number and on to its final position. Each
 * item changes picture as the rabbit leaves it, and after the journey the items can be dragged
 * again but no longer snap. The slots are reached through a static list, so one test checks that a
 * new game does not see those of the last.
 */
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/rabbit_journey/LV103Step.h"

namespace game {
namespace {

using engine::FindObject;
using test::StandsAt;

/// Two slots listed out of order above their items; the rabbit waits at the top and ends at the bottom.
constexpr std::string_view Game = R"({"gameType": "LV103", "lv103": {
    "snapSlots": [{"snapID": 2, "position": [3, 3], "idleSprite": "blue.svg", "rabbitVerticalOffset": 0.5},
                  {"snapID": 1, "position": [-3, 3], "idleSprite": "blue.svg", "rabbitFlip": "FlipX"}],
    "draggableItems": [{"snapID": 1, "startPosition": [-3, -3], "spriteBefore": "red.svg", "spriteAfter": "blue.svg"},
                       {"snapID": 2, "startPosition": [3, -3], "spriteBefore": "red.svg", "spriteAfter": "blue.svg"}],
    "rabbit": {"startPosition": [0, 6], "idleSprite": "red.svg", "jumpSprite": "blue.svg", "moveSpeed": 10,
               "finalPosition": [0, -6]}}})";

class RabbitJourneyTest : public test::MiniGameTest {
protected:
    // Takes the place of the base fixture's Drag within these tests and stops halfway, so an item
    // is already being dragged before it gets to the target.
    void Drag(Vec2 from, Vec2 to) {
        Press(from);
        MoveTo((from + to) / 2.0F);
        MoveTo(to);
        Release(to);
    }

    static std::string Picture(std::string_view name) {
        return FindObject(name)->GetComponent<engine::SpriteRenderer>()->sprite->name();
    }

    // Steps until the rabbit is within 0.01 of the point and tells whether it got there. The
    // target must include the slot's rabbitVerticalOffset.
    bool RabbitReaches(float x, float y) {
        const bool reached = StepUntil(
            [x, y] { return engine::Distance2D(FindObject("Rabbit")->transform().position(), Vec2(x, y)) < 0.01F; });
        Step();  // It lands in the frame after.
        return reached;
    }
};

TEST_F(RabbitJourneyTest, AnItemClicksIntoItsOwnSlotBeforeTheFingerLifts) {
    Start(Game);
    Drag({-3, -3}, {3, 3});  // Not its slot.
    EXPECT_THAT(FindObject("Draggable_1"), StandsAt(3, 3));
    Drag({3, 3}, {1, 1});  // Nowhere near one.
    EXPECT_THAT(FindObject("Draggable_1"), StandsAt(1, 1));

    Press({1, 1});
    // About 0.45 from the slot at (-3, 3), which is near enough: the item jumps there with the
    // finger still down and ignores the move that follows.
    MoveTo({-2.6F, 3.2F});
    EXPECT_THAT(FindObject("Draggable_1"), StandsAt(-3, 3));
    MoveTo({0, 0});
    Release({0, 0});
    EXPECT_THAT(FindObject("Draggable_1"), StandsAt(-3, 3));
    EXPECT_TRUE(FindObject("Draggable_1")->GetComponent<LV103DraggableRuntime>()->IsLocked());
    // Item 2 is still loose, and the rabbit waits for all of them.
    EXPECT_FALSE(engine::FindComponent<LV103Step>()->rabbitStarted());
}

TEST_F(RabbitJourneyTest, TheRabbitCallsOnTheSlotsByNumberAndEachItemChangesAsItLeaves) {
    Start(Game);
    // Slot 2 is both listed first and filled first, so a visit to slot 1 before it can only come
    // from the numbers.
    Drag({3, -3}, {3, 3});
    Drag({-3, -3}, {-3, 3});
    ASSERT_TRUE(RabbitReaches(-3, 3));
    EXPECT_TRUE(FindObject("Rabbit")->GetComponent<engine::SpriteRenderer>()->flipX);
    // Arrival alone changes nothing; the 0.2 seconds that follow let the rabbit set off, and only
    // then does the item turn blue.
    EXPECT_EQ(Picture("Draggable_1"), "red");
    Wait(0.2);
    EXPECT_EQ(Picture("Draggable_1"), "blue");
    EXPECT_EQ(Picture("Draggable_2"), "red");

    // The slot lies at y 3 and its rabbitVerticalOffset adds 0.5.
    ASSERT_TRUE(RabbitReaches(3, 3.5));
    EXPECT_EQ(Picture("Draggable_2"), "red");
    ASSERT_TRUE(RabbitReaches(0, -6));
    EXPECT_EQ(Picture("Draggable_2"), "blue");
    // Red is the idle picture and blue the jumping one, so the rabbit has come to rest.
    EXPECT_EQ(Picture("Rabbit"), "red");

    Wait(0.2);
    Drag({-3, 3}, {-1, 1});  // Loose again, and it never snaps again.
    Drag({-1, 1}, {-3, 3});
    Drag({-3, 3}, {-2, 0});
    EXPECT_THAT(FindObject("Draggable_1"), StandsAt(-2, 0));
}

TEST_F(RabbitJourneyTest, OfTwoItemsWithOneNumberTheFirstInTakesTheSlot) {
    Start(R"({"gameType": "LV103", "lv103": {"snapSlots": [{"snapID": 1, "position": [0, 3]}],
        "draggableItems": [{"snapID": 1, "startPosition": [-3, -3], "spriteBefore": "red.svg"},
                           {"snapID": 1, "startPosition": [3, -3], "spriteBefore": "blue.svg"}]}})");
    Drag({3, -3}, {0, 3});
    Drag({-3, -3}, {0, 1.5F});
    // Brought right onto the slot's own position, the item still finds it taken and stays loose.
    Drag({0, 1.5F}, {0, 3});
    const std::vector<LV103DraggableRuntime*> items = engine::FindComponents<LV103DraggableRuntime>();
    ASSERT_EQ(items.size(), 2);
    // The items come in the order of the level data, so the second is the one that started at (3,
    // -3) and was placed first.
    EXPECT_FALSE(items[0]->IsLocked());
    EXPECT_TRUE(items[1]->IsLocked());
}

TEST_F(RabbitJourneyTest, AnotherGameOfTheKindStartsWithItsOwnSlots) {
    Start(Game);
    Press({-3, -3});
    MoveTo({-2, 0});  // Left mid-drag.
    Start(R"({"gameType": "LV103", "lv103": {"snapSlots": [{"snapID": 1, "position": [0, 3]}],
        "draggableItems": [{"snapID": 1, "startPosition": [-3, -3], "spriteBefore": "red.svg"}]}})");
    Release({-2, 0});
    Step();
    // The list is static and so outlives a game; the first level's two slots must be gone from it,
    // leaving the one of this level.
    EXPECT_EQ(LV103DraggableRuntime::AllSlots().size(), 1);
    Drag({-3, -3}, {-3, 3});  // The last game's slot.
    EXPECT_FALSE(FindObject("Draggable_1")->GetComponent<LV103DraggableRuntime>()->IsLocked());
    Drag({-3, 3}, {0, 3});
    EXPECT_TRUE(FindObject("Draggable_1")->GetComponent<LV103DraggableRuntime>()->IsLocked());
}

TEST_F(RabbitJourneyTest, ItemsAndSlotsThatCannotMeetAreReported) {
    const auto level = Parse<MiniGameData>(R"({"enabled": true, "gameType": "LV103", "lv103": {
        "snapSlots": [{"snapID": 1}, {"snapID": 1}, {"snapID": 2}],
        "draggableItems": [{"snapID": 1}, {"snapID": 3}]}})");
    // Both slots that share the number 1 get a line of their own, so the level gives four in all,
    // and their order is left open.
    EXPECT_THAT(level.FindProblems(),
                testing::UnorderedElementsAre(testing::HasSubstr("slot 1 shares"), testing::HasSubstr("slot 1 shares"),
                                              testing::HasSubstr("slot 2 has no item"),
                                              testing::HasSubstr("item 3 has no slot")));
}

}  // namespace
}  // namespace game
