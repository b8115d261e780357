/*
 * Plays the matching game by taps and reads the cards' state from the step. The first card turned
 * up is the anchor and the second is compared with it: different faces turn down again after a
 * pause, equal ones reveal the whole group. Cards are addressed by their index in the JSON list.
 * The waits of 0.3 let a turn of 0.2 finish, because taps during a turn are dropped.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/flip_cards/LV102FlipCardStep.h"

namespace game {
namespace {

using Phase = LV102FlipCardStep::FlipPhase;

/// Three red cards in a row, a blue one above the middle and a blue one face up from the start.
class FlipCardsTest : public test::MiniGameTest {
protected:
    FlipCardsTest() {
        Start(R"({"gameType": "LV102", "lv102": {"backSprite": "blue.svg", "flipDuration": 0.2, "cards": [
            {"faceSprite": "red.svg", "position": [-3, 0]}, {"faceSprite": "red.svg", "position": [0, 0]},
            {"faceSprite": "red.svg", "position": [3, 0]}, {"faceSprite": "blue.svg", "position": [0, 3]},
            {"faceSprite": "blue.svg", "position": [3, 3], "preRevealed": true}]}})");
        step = engine::FindComponent<LV102FlipCardStep>();
    }

    void TapAt(Vec2 point) {
        Press(point);
        Release(point);
    }

    [[nodiscard]] bool FaceUp(std::size_t card) const { return step->cards()[card].isFaceUp; }
    [[nodiscard]] bool Revealed(std::size_t card) const { return step->cards()[card].isRevealed; }
    // The back is blue.svg too, so for a blue card this name is the same on both sides; FaceUp
    // tells them apart.
    [[nodiscard]] std::string Shown(std::size_t card) const { return step->cards()[card].sr->sprite->name(); }

    Ref<LV102FlipCardStep> step;
};

TEST_F(FlipCardsTest, TwoFacesThatDifferTurnDownAgainAndTapsWaitForTheTurn) {
    TapAt({-3, 0});
    TapAt({0, 3});  // Still turning.
    Wait(0.3);
    EXPECT_TRUE(FaceUp(0));
    EXPECT_FALSE(FaceUp(3));

    TapAt({0, 3});
    Wait(0.3);
    TapAt({0, 0});  // During the pause.
    EXPECT_TRUE(FaceUp(0) && FaceUp(3));
    // Covers the rest of the pause and the turn back down.
    Wait(0.5);
    EXPECT_FALSE(FaceUp(0) || FaceUp(3) || FaceUp(1));
    EXPECT_EQ(Shown(0), "blue");
    EXPECT_EQ(step->phase(), Phase::WaitingForAnchor);
    // A turn narrows the card along x, so the full width has to be restored at its end.
    EXPECT_FLOAT_EQ(step->cards()[0].go->transform().localScale().x, 1);
}

TEST_F(FlipCardsTest, AMatchTurnsUpTheWholeGroupForGood) {
    TapAt({3, 3});  // Face up from the start: no anchor.
    TapAt({0, 0});
    Wait(0.3);
    TapAt({0, 0});  // The anchor again.
    Wait(0.3);
    // Neither the card that was face up from the start nor the second tap on the anchor counted as
    // a choice.
    EXPECT_EQ(step->phase(), Phase::WaitingForMatch);

    TapAt({-3, 0});
    Wait(1);
    // Card 2 was never tapped, but it shares the red face and is revealed with the other two.
    for (const std::size_t card : {0, 1, 2}) {
        EXPECT_TRUE(Revealed(card)) << card;
        EXPECT_EQ(Shown(card), "red");
        EXPECT_FALSE(step->cards()[card].col->enabled());
    }
    EXPECT_FALSE(FaceUp(3));

    TapAt({3, 0});  // Revealed: it takes no taps, so no anchor is set.
    Wait(0.3);
    EXPECT_EQ(step->phase(), Phase::WaitingForAnchor);
}

TEST_F(FlipCardsTest, ACardTakesTouchesOneUnitSquareWhateverItsPicture) {
    // The box around (-3, 0) ends at x = -2.5, so -2.4 misses it and (-2.6, 0.4) is inside.
    TapAt({-2.4, 0});  // Still on the red picture, which is 2 wide, but off the card's box.
    Wait(0.3);
    EXPECT_FALSE(FaceUp(0));
    TapAt({-2.6, 0.4});
    Wait(0.3);
    EXPECT_TRUE(FaceUp(0));
}

TEST_F(FlipCardsTest, ALevelLeftMidTurnLeavesTheNextOneUntouched) {
    TapAt({-3, 0});
    Wait(0.3);
    TapAt({3, 0});
    Wait(0.05);  // Narrowing.
    Start(R"({"gameType": "LV102", "lv102": {"backSprite": "blue.svg", "cards": [
        {"faceSprite": "red.svg", "position": [-3, 0]}, {"faceSprite": "red.svg", "position": [3, 0]}]}})");
    Step();
    // The fixture's Ref belongs to the level just replaced, so the new step is looked up before
    // its cards are read.
    step = engine::FindComponent<LV102FlipCardStep>();
    // Time enough for a turn left over from the old level to show on the new cards, which must
    // stay face down at full width.
    Wait(1);
    EXPECT_EQ(step->cards().size(), 2);
    for (const std::size_t card : {0, 1}) {
        EXPECT_FALSE(FaceUp(card));
        EXPECT_FLOAT_EQ(step->cards()[card].go->transform().localScale().x, 1);
    }
    TapAt({-3, 0});
    Wait(0.3);
    TapAt({3, 0});
    Wait(1);
    EXPECT_TRUE(Revealed(0) && Revealed(1));
}

TEST_F(FlipCardsTest, AGroupWhosePartnerLiesFaceUpCannotBeMatched) {
    const auto level = Parse<MiniGameData>(R"({"enabled": true, "gameType": "LV102", "lv102": {"cards": [
        {"faceSprite": "red.svg"}, {"faceSprite": "red.svg"},
        {"faceSprite": "blue.svg"}, {"faceSprite": "blue.svg", "preRevealed": true}]}})");
    // Card 3 is face up from the start and takes no part in matching, which leaves card 2 without
    // a partner. The red pair is fine, so this is the single problem reported.
    EXPECT_THAT(level.FindProblems(), testing::ElementsAre(testing::HasSubstr("card 2 (blue)")));
}

TEST_F(FlipCardsTest, NoCardsShowTheSceneryAndAWarning) {
    Start(R"({"gameType": "LV102", "lv102": {"backgrounds": [{"sprite": "red.svg"}]}})");
    EXPECT_TRUE(log.Has("Không có card nào."));
    EXPECT_TRUE(Shows("BG"));
}

}  // namespace
}  // namespace game
