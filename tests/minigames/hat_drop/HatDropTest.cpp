/*
 * Plays the hat-drop game from JSON levels with a simulated pointer and checks where items, drop
 * animation and completion pictures stand after set times. The fixture holds one standard level
 * whose numbers (respawn delay 0.5, animation speed 4, fade 0.5) are what the waits in the tests
 * are worked out from. A round runs from the delay through the fall and the drag to a hat, which
 * either sends the item again or counts it and moves on to the next. Later tests replace or clean
 * up the level halfway through such a round and look for leftovers.
 */
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/hat_drop/DraggableItem.h"
#include "minigames/hat_drop/HatDropController.h"

namespace game {
namespace {

using engine::FindComponent;
using engine::FindObject;
using test::StandsAt;
using testing::ElementsAre;
using testing::HasSubstr;

class HatDropTest : public test::MiniGameTest {
protected:
    /// Two hats side by side, a third overlapping the first, and two items that drop from (0, 5) onto the floor at -2.
    void StartHats(std::string_view extra = R"("completionFadeDuration": 0.5)") {
        // The extra fields may repeat a key given here, as the test without time and speed does
        // with items and dropAnimSpeed; it relies on the extra value winning.
        Start("LV78", "hatDrop", R"(
            "itemSpawnPosition": [0, 5], "floorY": -2, "fallSpeed": 20, "respawnDelay": 0.5, "dropAnimSpeed": 4,
            "hatSlots": [
                {"hatID": 1, "sprite": "red.svg", "position": [-3, 3], "dropRadius": 1,
                 "dropAnimStartPos": [-3, 4], "dropAnimEndPos": [-3, 2]},
                {"hatID": 2, "sprite": "red.svg", "position": [3, 3], "dropCenter": [3, 2], "dropRadius": 1},
                {"hatID": 3, "position": [-3.5, 3], "dropRadius": 2}],
            "items": [{"itemID": 1, "sprite": "red.svg"}, {"itemID": 2, "sprite": "red.svg"}],
            "completionObjects": [{"sprite": "red.svg", "position": [0, 0], "targetPosition": [0, 2]},
                                  {"sprite": "red.svg", "position": [1, 0], "targetPosition": [1, 2], "fadeDelay": 0.5}])",
              extra);
    }

    // Null while no item is out, as during the respawn delay, so tests look the item up anew at
    // each use instead of keeping the pointer.
    static DraggableItem* Active() { return FindComponent<DraggableItem>(); }

    // Gives the alphas in the order the hierarchy lists the pictures, which the tests take to be
    // the order of completionObjects: the undelayed picture first.
    [[nodiscard]] static std::vector<float> CompletionAlphas() {
        std::vector<float> alphas;
        for (engine::Object* each : engine::CurrentWorld().hierarchy().FindAll("CompletionObj")) {
            alphas.push_back(each->GetComponent<engine::SpriteRenderer>()->color.a);
        }
        return alphas;
    }
};

TEST_F(HatDropTest, AnItemComesInAfterTheDelayFallsAndComesToRestOnTheFloor) {
    StartHats();
    // Just short of the 0.5 second delay; the next search allows 0.1 more, so the item has to
    // appear between about 0.45 and 0.55 seconds.
    Wait(0.45);
    EXPECT_EQ(Active(), nullptr);
    ASSERT_TRUE(StepUntil([] { return Active() != nullptr; }, 0.1));
    EXPECT_THAT(Active(), StandsAt(0, 5));
    EXPECT_EQ(Active()->object().GetComponent<engine::SpriteRenderer>()->color.a, 1);

    Wait(3);
    EXPECT_THAT(Active(), StandsAt(0, -2));
    // An item at rest still reports one of its two moving states, so either is accepted.
    EXPECT_TRUE(Active()->state() == DraggableItem::State::Falling ||
                Active()->state() == DraggableItem::State::Bouncing);
}

TEST_F(HatDropTest, OnlyAPressOnTheItemGrabsItAndOneLetGoOutsideTheHatsFallsAgain) {
    StartHats();
    Wait(3);
    Drag({1.5, -2}, {0, 3});  // Beside the picture, which is 2 wide.
    EXPECT_THAT(Active(), StandsAt(0, -2));

    // Half the picture's width is 1, so 0.9 is still on it. The grip is kept during the drag: with
    // the finger at x 0.9 the item's centre stays at 0.
    Press({0.9F, -2});
    MoveTo({0.9F, 3});
    EXPECT_TRUE(Active()->IsDragging());
    EXPECT_THAT(Active(), StandsAt(0, 3));
    Release({0.9F, 3});
    EXPECT_TRUE(log.Has("[HatDrop] hit=-1"));
    Wait(2);
    EXPECT_THAT(Active(), StandsAt(0, -2));
    Drag(Active(), {-3, 3});
    // The log gives the index in hatSlots, not the hatID, so hat 1 shows as 0 and a miss as -1.
    EXPECT_TRUE(log.Has("[HatDrop] hit=0"));
}

TEST_F(HatDropTest, AWrongHatSendsTheSameItemAgainAndTheRightOnesEndInTheCompletionPictures) {
    StartHats();
    Wait(3);
    // Lies 0.2 from the dropCenter of hat 2, well inside its radius of 1, but the item out now has
    // the id 1.
    Drag(Active(), {3, 2.2F});
    EXPECT_EQ(Active(), nullptr);
    Wait(0.45);
    ASSERT_TRUE(StepUntil([] { return Active() != nullptr; }, 0.1));
    EXPECT_EQ(Active()->ItemID(), 1);
    EXPECT_THAT(Active(), StandsAt(0, 5));

    Wait(3);
    Drag(Active(), {-3, 3});
    const engine::Object* drop = FindObject("DropAnim");
    ASSERT_NE(drop, nullptr);
    EXPECT_NEAR(drop->transform().position().y, 4, 0.1);
    Wait(0.25);
    // From 4 down to 2 at speed 4 takes half a second, so after 0.25 seconds the picture is at 4 -
    // 4 * 0.25 = 3. The further 0.3 seconds pass the end.
    EXPECT_NEAR(drop->transform().position().y, 3, 0.1);
    Wait(0.3);
    EXPECT_FALSE(Shows("DropAnim"));
    EXPECT_EQ(FindComponent<HatDropController>()->correctCount(), 1);

    Wait(3);
    EXPECT_EQ(Active()->ItemID(), 2);
    // One item is still to come, so the pictures have to be unseen until the next drop.
    EXPECT_THAT(CompletionAlphas(), ElementsAre(0, 0));
    Drag(Active(), {3, 2.2F});
    Wait(0.25);
    // Halfway through the 0.5 second fade the first picture has alpha 0.5 and has covered half its
    // way from y 0 to 2. The second is still inside its fadeDelay of 0.5.
    EXPECT_THAT(CompletionAlphas(), ElementsAre(testing::FloatNear(0.5, 0.05), 0));
    EXPECT_NEAR(FindObject("CompletionObj")->transform().position().y, 1, 0.1);
    Wait(1);
    EXPECT_THAT(CompletionAlphas(), ElementsAre(1, 1));
    EXPECT_THAT(engine::CurrentWorld().hierarchy().FindAll("CompletionObj").back(), StandsAt(1, 2));
}

TEST_F(HatDropTest, TheEarlierOfTwoOverlappingHatsCatchesAroundItsCentre) {
    StartHats();
    const auto* game = FindComponent<HatDropController>();
    // This point is the centre of hat 1 and also within 2 of hat 3, so the lower index wins. The
    // next one is 1.5 from hat 1, beyond its radius of 1, but 1 from hat 3.
    EXPECT_EQ(game->GetHatAtPosition({-3, 3}), 0);
    EXPECT_EQ(game->GetHatAtPosition({-4.5, 3}), 2);
    EXPECT_EQ(game->GetHatAtPosition({3, 3.5}), -1);  // Its circle lies below the hat.
    EXPECT_EQ(game->GetHatAtPosition({3, 1.1F}), 1);
}

TEST_F(HatDropTest, WithoutTimeTheCompletionPicturesStayUnseenAndWithoutSpeedTheDropIsNotShown) {
    // With a single item, one right drop is enough to complete the game and bring up the question
    // of the pictures.
    StartHats(R"("completionFadeDuration": 0, "dropAnimSpeed": 0, "items": [{"itemID": 1, "sprite": "red.svg"}])");
    Wait(3);
    Drag(Active(), {-3, 3});
    EXPECT_FALSE(Shows("DropAnim"));
    Wait(2);
    EXPECT_THAT(CompletionAlphas(), ElementsAre(0, 0));
    EXPECT_THAT(FindObject("CompletionObj"), StandsAt(0, 0));
}

TEST_F(HatDropTest, ALevelReplacedMidDragOrMidDropLeavesTheNextOneAlone) {
    StartHats();
    Wait(3);
    Press({0, -2});
    MoveTo({-1, 1});
    StartHats();
    Step();
    MoveTo({-2, 2});
    Release({-2, 2});
    // Longer than the 0.5 second respawn delay, so the new level has its own item out, and the old
    // finger must not have carried it to (-2, 2).
    Wait(0.6);
    ASSERT_NE(Active(), nullptr);
    EXPECT_THAT(Active(), testing::Not(StandsAt(-2, 2)));

    Wait(3);
    Drag(Active(), {-3, 3});
    // One frame into an animation of half a second, so the level is replaced while the drop is
    // still under way. Its count must not reach the new controller.
    Step();
    StartHats();
    Wait(3);
    EXPECT_FALSE(Shows("DropAnim"));
    EXPECT_EQ(FindComponent<HatDropController>()->correctCount(), 0);
    EXPECT_THAT(Active(), StandsAt(0, -2));
}

TEST_F(HatDropTest, CleanupAllTakesTheWholeGameMidDrop) {
    StartHats();
    Wait(3);
    Drag(Active(), {-3, 3});
    engine::FindComponent<MiniGameController>()->CleanupAll();
    Step();
    EXPECT_TRUE(container->children().empty());
    // Well past the respawn delay: a timer that outlived the cleanup would have brought in the
    // next item by now.
    Wait(2);
    EXPECT_EQ(Active(), nullptr);
}

TEST_F(HatDropTest, AnItemThatNoHatTakesAndTwoHatsOfOneIdAreReported) {
    const auto record = Parse<MiniGameData>(R"({"enabled": true, "gameType": "LV78", "hatDrop": {
        "hatSlots": [{"hatID": 1}, {"hatID": 2}, {"hatID": 1}, {"hatID": 1}],
        "items": [{"itemID": 2, "sprite": "red.svg"}, {"itemID": 5, "sprite": "red.svg"}]}})");
    // Three hats share the id 1 yet give a single line, and the item 2 gives none because hat 2
    // takes it.
    EXPECT_THAT(record.FindProblems(),
                ElementsAre(HasSubstr("several hats have the id 1"), HasSubstr("no hat accepts the item 5")));
}

}  // namespace
}  // namespace game
