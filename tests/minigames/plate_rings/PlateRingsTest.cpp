/*
 * Drags pieces to their places on a plate and turns the rings that appear once the last piece is
 * in. A piece snaps while it is still being dragged and is fixed from then on; when all are in,
 * each either hides or, with hideWhenAllSnapped false, stays and can be turned like a ring. The
 * tests find the objects by the names LV104_Drag_ with the snap id and LV104_Ring, and read
 * position, angle and sorting order after each gesture.
 */
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/common/AuthoringProblems.h"
#include "minigames/plate_rings/LV104DraggableRuntime.h"
#include "minigames/plate_rings/LV104RotatableRuntime.h"

namespace game {
namespace {

using engine::FindObject;
using test::StandsAt;
using testing::ElementsAre;
using testing::HasSubstr;

/// Two pieces that belong at (2, 0) and (2, 3); the second stays and turns. One ring, at (-2, 4), starts turned.
constexpr std::string_view TwoPieces = R"({"gameType": "LV104", "lv104": {
    "background": {"sprite": "red.svg", "size": [10, 5]},
    "draggableItems": [
        {"snapID": 1, "sprite": "red.svg", "startPosition": [-3, 0], "snapPosition": [2, 0]},
        {"snapID": 2, "sprite": "red.svg", "startPosition": [-3, 3], "snapPosition": [2, 3], "hideWhenAllSnapped": false}],
    "rotatableObjects": [{"sprite": "red.svg", "position": [-2, 5], "initialRotation": 30, "size": [4, 2]}]}})";

class PlateRingsTest : public test::MiniGameTest {
protected:
    // The lookup is dereferenced at once, so ask only for a piece that is in the scene; for one
    // that may be hidden the tests use Shows.
    static engine::Object& Piece(int id) { return *FindObject(fmt::format("LV104_Drag_{}", id)); }
    static int OrderOf(const engine::Object& object) {
        return object.GetComponent<engine::SpriteRenderer>()->sortingOrder;
    }
};

TEST_F(PlateRingsTest, APieceClicksIntoPlaceDuringTheDragAndStaysThere) {
    Start(TwoPieces);
    Press({-3, 0});
    MoveTo({0, 0});
    // A held piece is drawn 20 above its resting order of 5, and the snap puts it back while the
    // finger is still down.
    EXPECT_EQ(OrderOf(Piece(1)), 25);
    // The piece was taken at its centre, so it would be here too, about 0.41 from its place at (2,
    // 0), and that is near enough to snap.
    MoveTo({1.6F, 0.1F});
    EXPECT_THAT(&Piece(1), StandsAt(2, 0));
    EXPECT_EQ(OrderOf(Piece(1)), 5);
    MoveTo({0, -2});  // The finger goes on, the piece does not.
    Release({0, -2});
    EXPECT_THAT(&Piece(1), StandsAt(2, 0));
    Drag({2, 0}, {-1, -1});
    EXPECT_THAT(&Piece(1), StandsAt(2, 0));
}

TEST_F(PlateRingsTest, APieceDroppedOutOfReachStaysWhereItFellAndCanBeTakenAgain) {
    Start(TwoPieces);
    Drag({-3, 3}, {1, 3});
    // One unit from its place is too far, while the 0.4 left after the next drag is within reach.
    EXPECT_THAT(&Piece(2), StandsAt(1, 3));
    Drag({1, 3}, {1.6F, 3});
    EXPECT_THAT(&Piece(2), StandsAt(2, 3));
}

TEST_F(PlateRingsTest, TheRingsComeOnlyWithTheLastPieceAndTheKeptPieceTurns) {
    Start(TwoPieces);
    Drag({-3, 3}, {2, 3});
    EXPECT_FALSE(Shows("LV104_Ring"));
    Drag({-3, 0}, {2, 0});
    // Piece 1 leaves the default for hideWhenAllSnapped, so it goes when the last one is in,
    // whereas piece 2 has it set to false.
    EXPECT_FALSE(Shows("LV104_Drag_1"));
    ASSERT_TRUE(Shows("LV104_Ring"));
    EXPECT_NEAR(FindObject("LV104_Ring")->transform().rotation(), 30, 1e-3);
    // The size asks for a width of 4 and the picture is 2 wide, hence a scale of 2.
    EXPECT_NEAR(FindObject("LV104_Ring")->transform().worldScale().x, 2, 1e-3);

    // The kept piece now turns about its centre by its outline, and no longer moves.
    Drag({3, 3}, {2, 4});
    EXPECT_THAT(&Piece(2), StandsAt(2, 3));
    // Seen from the centre (2, 3), the drag runs from 0 degrees at (3, 3) to 90 at (2, 4).
    EXPECT_NEAR(Piece(2).transform().rotation(), 90, 0.5);
}

TEST_F(PlateRingsTest, ATurnFollowsTheFingerAcrossTheBackWithoutAJump) {
    Start(TwoPieces);
    Drag({-3, 3}, {2, 3});
    Drag({-3, 0}, {2, 0});
    engine::Transform& ring = FindObject("LV104_Ring")->transform();
    const Vec2 centre(ring.position());
    // A point 1.5 units from the ring's centre at the given angle, so that the finger moves on a
    // circle and the turn equals the change of angle.
    const auto at = [centre](float degrees) {
        return centre + 1.5F * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
    };
    Press(at(170));
    MoveTo(at(-170));
    // From 170 to -170 is 20 degrees onward across the back, not 340 the other way; with 70 more
    // to -100 the ring turns by 90 in all.
    MoveTo(at(-100));
    Release(at(-100));
    EXPECT_NEAR(ring.rotation(), 30 + 90, 0.5);
}

TEST_F(PlateRingsTest, WithoutPiecesNoRingEverComes) {
    Start(R"({"gameType": "LV104", "lv104": {"rotatableObjects": [{"sprite": "red.svg"}]}})");
    Wait(1);
    EXPECT_FALSE(Shows("LV104_Ring"));
    game::AuthoringProblems problems;
    Parse<MiniGameData>(R"({"gameType": "LV104", "lv104": {"draggableItems": [{"snapID": 1}, {"snapID": 1}]}})")
        .lv104.Check(problems);
    // Two pieces with the same id give one line between them, not one each.
    EXPECT_THAT(problems.lines(), ElementsAre(HasSubstr("share the snap id 1")));
}

TEST_F(PlateRingsTest, ALevelLeftMidDragOrMidTurnLeavesTheNextOneAlone) {
    Start(TwoPieces);
    Press({-3, 0});
    MoveTo({0, 0});
    Start(TwoPieces);
    MoveTo({1, 1});
    Release({1, 1});
    Step();
    // Piece 1 of the old level was held at (0, 0) with the raised order 25; its namesake must have
    // neither its place nor its order.
    EXPECT_THAT(&Piece(1), StandsAt(-3, 0));
    EXPECT_EQ(OrderOf(Piece(1)), 5);
}

}  // namespace
}  // namespace game
