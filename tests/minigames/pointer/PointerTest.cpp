/*
 * Checks how raw pointer positions become taps and drags, and how colliders with drag, tap and
 * detection components respond to them. The first tests read the phases the InputController sends
 * to its subscribers, which the fixture collects in order. The others build small scenes from
 * JSON, move the pointer or an object and look at what has moved or been switched on.
 */
#include "minigames/MiniGameTest.h"
#include "minigames/pointer/DetectInBox.h"
#include "minigames/pointer/InputController.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;

class PointerTest : public test::MiniGameTest {
protected:
    PointerTest() {
        InputController::Instance().OnInput.Subscribe(*camera,
                                                      [this](const InputData& input) { heard.push_back(input); });
    }

    // Grows with each report until a test empties it, so a test that checks several gestures
    // clears it in between.
    std::vector<InputData> heard;
};

TEST_F(PointerTest, APressIsATapUntilItHasMovedTenPixels) {
    InputController& router = InputController::Instance();
    const Vec2 start(100, 100);
    const Vec2 none(0);
    // Nine pixels stay under the limit of ten, so the move is not reported and both offsets in the
    // TapUp are zero, although its position is the new one.
    router.PointerDown(start);
    router.PointerMove({109, 100});
    router.PointerUp({109, 100});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(FieldsAre(InputPhase::TapDown, start, start, none, none),
                                                      FieldsAre(InputPhase::TapUp, Vec2(109, 100), start, none, none)));

    router.PointerDown(start);
    heard.clear();
    // Six pixels pass in silence, ten start the drag, and the repeated position still gives a
    // Dragging with no step.
    for (const float x : {106.0F, 110.0F, 110.0F}) {
        router.PointerMove({x, 100});
    }
    router.PointerUp({111, 100});
    // The fourth field is the step since the previous pointer position, even an unreported one:
    // 110 - 106 = 4. The fifth is the way from the start, 10 here and 11 at the end.
    EXPECT_THAT(heard, ElementsAre(FieldsAre(InputPhase::DragStart, Vec2(110, 100), start, Vec2(4, 0), Vec2(10, 0)),
                                   FieldsAre(InputPhase::Dragging, Vec2(110, 100), start, none, Vec2(10, 0)),
                                   FieldsAre(InputPhase::DragEnd, Vec2(111, 100), start, Vec2(1, 0), Vec2(11, 0))));
}

TEST_F(PointerTest, APressThatBeginsOnUiIsNotReportedAndASecondRouterLeaves) {
    Make(
        R"({"components": [{"type": "Canvas"}], "children": [{"components": [{"type": "RectTransform"}, {"type": "Image"}]}]})");
    const Ref<engine::Object> second = Make(R"({"components": [{"type": "InputController"}]})");
    Step();
    // The fixture already has a router, so the one made here has removed itself by the next frame.
    EXPECT_FALSE(second);

    // What counts is where the press begins: the moves leave the image, yet the whole gesture
    // stays unheard. The later press at (4, 4) is heard, which shows that this point is clear of
    // it.
    Press({0, 0});
    MoveTo({4, 4});
    Release({4, 4});
    EXPECT_THAT(heard, IsEmpty());
    Press({4, 4});
    EXPECT_EQ(heard.size(), 1);
}

TEST_F(PointerTest, OnlyTheTopmostIsDraggedButATapReachesWhatLiesBelow) {
    Make(R"({"children": [
        {"name": "Bare", "components": [{"type": "BoxCollider"}, {"type": "DragWithBox"},
            {"type": "TapWithBox", "OnTapEvent": [{"target": "@Lamp", "method": "SetActive", "argument": true}]}]},
        {"name": "Top", "position": [0, 0, 3], "components": [{"type": "SpriteRenderer", "sortingOrder": 1},
            {"type": "BoxCollider"}, {"type": "DragWithBox"}]},
        {"name": "Lamp", "active": false}]})");
    Press({0, 0});
    // The tap component on Bare answers on the press itself, with Top lying over it at the same
    // point.
    EXPECT_TRUE(Shows("Lamp"));
    MoveTo({0.2, 0});
    MoveTo({3.2, 1});
    EXPECT_THAT(engine::FindObject("Top"), test::StandsAt(3.2, 1));  // Held where the finger pressed it.
    // Top began at a depth of 3, and dragging has brought it to 0.
    EXPECT_EQ(engine::FindObject("Top")->transform().position().z, 0);
    EXPECT_THAT(engine::FindObject("Bare"), test::StandsAt(0, 0));
}

TEST_F(PointerTest, AQuickDragTakesWhatThePressWasOnWhereverTheFingerIsWhenItCountsAsADrag) {
    Make(R"({"children": [
        {"name": "Pressed", "components": [{"type": "SpriteRenderer", "sprite": "blue.svg"}, {"type": "BoxCollider"},
            {"type": "DragWithBox"}]},
        {"name": "Crossed", "position": [3, 0], "components": [{"type": "SpriteRenderer", "sprite": "blue.svg"},
            {"type": "BoxCollider"}, {"type": "DragWithBox"}]}]})");
    Press({0, 0});
    MoveTo({3, 0.2F});  // Over the other one already, in the frame in which the press becomes a drag.
    // It was pressed at its centre, so it stands exactly where the finger is, even though that
    // drag began and crossed three units in one frame.
    EXPECT_THAT(engine::FindObject("Pressed"), test::StandsAt(3, 0.2F));
    Release({3, 0.2F});
    EXPECT_THAT(engine::FindObject("Pressed"), test::StandsAt(3, 0.2F));
    EXPECT_THAT(engine::FindObject("Crossed"), test::StandsAt(3, 0));
}

TEST_F(PointerTest, VisitsAddUpToOneDetection) {
    Make(R"({"layer": "Blossom", "components": [{"type": "BoxCollider"}, {"type": "TargetOfDetectInBox",
        "OnDetected": [{"target": "@Open", "method": "SetActive", "argument": true}]}], "children": [{"name": "Open", "active": false}]})");
    // A second box in the same place but without the Blossom layer; the layer mask has to pass
    // over it, or the count of reports would be too high.
    Make(R"({"components": [{"type": "BoxCollider"}]})");
    engine::Object& bee =
        Make(R"({"components": [{"type": "DetectInBox", "layerMask": ["Blossom"], "detectSeconds": 0.5}]})");
    int reports = 0;
    bee.GetComponent<DetectInBox>()->OnDetected = [&](engine::Collider&) { ++reports; };

    // The bee stays 0.3 seconds at each x. The first visit falls short of 0.5 seconds, the time
    // away adds nothing but does not wipe it out either, and the return brings the sum to 0.6 and
    // the one report. Staying on gives no second.
    for (const auto& [x, expected] : {std::pair(0, 0), {5, 0}, {0, 1}, {0, 1}, {0, 1}}) {
        bee.transform().SetPosition(Vec2(x, 0));
        Wait(0.3);
        EXPECT_EQ(reports, expected);
    }
    // The target's own OnDetected event has run as well as the detector's callback.
    EXPECT_TRUE(Shows("Open"));
}

}  // namespace
}  // namespace game
