/*
 * Draws lines between points with simulated touches and checks which of them stay, which point is
 * current and which picture is shown. The fixture starts a level with four points and keeps a Ref
 * to its step; a test that starts another level has to look the step up again before using it. A
 * line that snaps moves the current point on, and the next line must start there. Some tests also
 * call the step's own methods, to check snapping and line geometry without touches.
 */
#include "core/events/GameEventBus.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/MiniGameTest.h"
#include "minigames/connect_points/LV86ConnectLineStep.h"

namespace game {
namespace {

/// Four points on a square; the picture turns blue at the third and red again at the last.
class ConnectPointsTest : public test::MiniGameTest {
protected:
    ConnectPointsTest() {
        Start(R"({"gameType": "LV86", "lv86": {"background": "red.svg", "spritePosition": [0, 4], "snapRadius": 0.5,
            "lineSprite": "red.svg", "lineThickness": 0.2, "points": [
            {"position": [0, 0], "sprite": "red.svg"}, {"position": [3, 0]},
            {"position": [3, 3], "sprite": "blue.svg"}, {"position": [0, 3], "sprite": "red.svg"}]}})");
        step = engine::FindComponent<LV86ConnectLineStep>();
    }

    void Line(Vec2 from, Vec2 to) {
        Press(from);
        // Halfway along a side or diagonal of the square the finger is at least 1.5 from every
        // point, well outside the snapRadius of 0.5, so the snap comes with the next move.
        MoveTo((from + to) / 2.0F);
        MoveTo(to);
        Release(to);
    }

    [[nodiscard]] std::string Picture() const {
        return engine::FindObject("LV82_Sprite")->GetComponent<engine::SpriteRenderer>()->sprite->name();
    }

    /// Those that are not on their way out.
    [[nodiscard]] std::size_t Lines() const {
        // Removed lines can remain among the children for a while, so doomed ones are left out of
        // the count.
        return std::ranges::count_if(step->object().children(), [](const auto& child) {
            return child->name == "LV82_Line" && !child->IsDoomed();
        });
    }

    Ref<LV86ConnectLineStep> step;
};

TEST_F(ConnectPointsTest, TheRightOrderChangesThePictureAndFinishesTheDrawing) {
    Line({0, 0}, {3, 0});
    Line({3, 0}, {3, 3});
    EXPECT_EQ(Picture(), "blue");
    Line({3, 3}, {0, 3});
    EXPECT_EQ(Picture(), "red");
    EXPECT_TRUE(step->finished());
    EXPECT_EQ(Lines(), 3);

    Line({0, 3}, {0, 0});  // A finished drawing takes no more lines.
    EXPECT_EQ(Lines(), 3);
}

TEST_F(ConnectPointsTest, ASkippedPointSpoilsTheDrawingUntilAWrongCode) {
    // The line to point 2 is accepted although point 1 was due, but the picture stays red where
    // the right order would have turned it blue.
    Line({0, 0}, {3, 3});
    EXPECT_EQ(step->currentPointIndex(), 2);
    EXPECT_EQ(Picture(), "red");
    Line({3, 3}, {0, 0});  // Reached already.
    EXPECT_EQ(step->currentPointIndex(), 2);
    Line({3, 3}, {0, 3});
    // Now all four points are reached with three lines, as in a right drawing, and still it is not
    // finished.
    Line({0, 3}, {3, 0});
    EXPECT_EQ(Lines(), 3);
    EXPECT_FALSE(step->finished());
    EXPECT_EQ(Picture(), "red");

    // A right code leaves the spoiled drawing alone; a wrong one clears the lines and makes point
    // 0 current again.
    GameEventBus::FireCodeValidated(true);
    Step();
    EXPECT_EQ(Lines(), 3);
    GameEventBus::FireCodeValidated(false);
    Step();
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(step->currentPointIndex(), 0);
    Line({0, 0}, {3, 0});
    Line({3, 0}, {3, 3});
    EXPECT_EQ(Picture(), "blue");
}

TEST_F(ConnectPointsTest, ALineNeedsAPressAtTheCurrentPointAndVanishesUnlessItSnaps) {
    Line({3, 0}, {3, 3});  // Not from the current point.
    EXPECT_EQ(Lines(), 0);

    Press({0, 0});
    MoveTo({1.5, 1});
    EXPECT_EQ(Lines(), 1);
    Release({1.5, 1});
    Step();
    EXPECT_EQ(Lines(), 0);

    // About 0.42 from the current point, so within the radius of 0.5: a press need not be exact.
    Press({0.3, 0.3});
    MoveTo({3, 0});  // Snaps, and the finger stays down...
    MoveTo({3, 3});  // ...but draws on only after a new press.
    Release({3, 3});
    EXPECT_EQ(step->currentPointIndex(), 1);
    EXPECT_EQ(Lines(), 1);
}

TEST_F(ConnectPointsTest, ASnapGoesToTheFirstUnreachedPointInListOrder) {
    step->Init(Parse<LV86Data::LV86Config>(R"({"snapRadius": 1, "points": [
        {"position": [0, 0]}, {"position": [4, 0]}, {"position": [2, 0.6]}, {"position": [2, 0]}]})"));
    // Points 2 and 3 both lie 0.3 away, within the radius of 1, and the one with the lower index
    // is chosen.
    EXPECT_EQ(step->FindSnapTarget({2, 0.3}), 2);
    EXPECT_EQ(step->FindSnapTarget({0, 0}), -1);  // The current point.
}

TEST_F(ConnectPointsTest, ALineStretchesItsPictureBetweenTheTwoPoints) {
    // The line is centred between its ends and turned along them. Its length of 4 over a picture 2
    // long gives a scale of 2, and the y scale comes from the fixture's lineThickness.
    engine::SpriteRenderer& line = step->CreateLineSpriteObject({0, 0}, {0, 4});
    EXPECT_THAT(&line.object(), test::StandsAt(0, 2));
    EXPECT_FLOAT_EQ(line.transform().rotation(), 90);
    EXPECT_FLOAT_EQ(line.transform().localScale().x, 2);  // The picture is 2 units long.
    EXPECT_FLOAT_EQ(line.transform().localScale().y, 0.2F);
}

TEST_F(ConnectPointsTest, ALevelLeftMidLineLeavesTheNextOneUntouched) {
    Press({0, 0});
    MoveTo({1.5, 0});
    Start(R"({"gameType": "LV86", "lv86": {"points": [{"position": [0, 0]}, {"position": [0, 3]}]}})");
    // The finger is still down from the old level, where (3, 0) was the next point. The new level
    // saw no press, so it must not draw.
    MoveTo({3, 0});
    Release({3, 0});
    Step();
    step = engine::FindComponent<LV86ConnectLineStep>();
    EXPECT_EQ(Lines(), 0);
    Line({0, 0}, {0, 3});
    EXPECT_TRUE(step->finished());
}

TEST_F(ConnectPointsTest, NoPointsShowTheSceneryAndAWarning) {
    Start(R"({"gameType": "LV86", "lv86": {"background": "red.svg"}})");
    Step();
    step = engine::FindComponent<LV86ConnectLineStep>();
    Drag({0, 0}, {3, 0});
    EXPECT_TRUE(log.Has("no points"));
    EXPECT_TRUE(Shows("LV82_Background"));
    EXPECT_EQ(Lines(), 0);
}

}  // namespace
}  // namespace game
