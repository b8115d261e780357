/*
 * Builds canvases from JSON, feeds pointer input into the world and checks where rectangles land,
 * which object receives a touch and what is left for the scene. MakeCanvas runs a frame so that
 * the layout is ready before a test looks at it. Tap, Hold and Drag then queue input and run the
 * frames that deliver it. Screen coordinates are pixels with y growing upwards, and at the default
 * size one canvas unit is one pixel, so positions can be worked out from the JSON.
 */
#include "engine/scene/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsRect, min, max, "") {
    *result_listener << fmt::format("from ({}, {}) to ({}, {})", arg.min.x, arg.min.y, arg.max.x, arg.max.y);
    // Each corner may be off by less than a hundredth of a pixel, which leaves room for rounding
    // when the canvas is scaled.
    return Distance2D(arg.min, min) < 0.01F && Distance2D(arg.max, max) < 0.01F;
}

/// Notes the drags that reach its object.
class Dragged : public Component, public DragHandler {
public:
    // Only y is noted, as the drags in these tests are vertical.
    void OnBeginDrag(const PointerEvent& event) override { notes.push_back(fmt::format("begin {}", event.position.y)); }
    void OnDrag(const PointerEvent& event) override { notes.push_back(fmt::format("drag {}", event.position.y)); }
    void OnEndDrag(const PointerEvent& event) override { notes.push_back(fmt::format("end {}", event.position.y)); }

    std::vector<std::string> notes;
};

/// A screen of 1080 by 1920 pixels, and canvases laid out for it.
class UiTest : public test::WorldTest {
protected:
    /// A canvas with the scaler that the game's screens use, around `children`.
    Object& MakeCanvas(std::string_view children) {
        // Children are spliced in as the inside of a JSON array, so several objects need commas
        // between them.
        Object& canvas = Make(fmt::format(R"({{"name": "Canvas", "components": [{{"type": "Canvas"}},
            {{"type": "CanvasScaler", "referenceSize": [1080, 1920]}}], "children": [{}]}})",
                                          children));
        Step();
        return canvas;
    }

    template <class T>
    static T& Find(Object& root, std::string_view name) {
        Object* found = root.FindDescendant(name);
        EXPECT_NE(found, nullptr) << name;
        return *found->GetComponent<T>();
    }

    /// Counts the clicks of the button on the object of that name.
    int& CountClicks(Object& root, std::string_view name) {
        // The counter lives in the fixture, so the returned reference and the one held by the
        // handler stay good for the whole test.
        int& count = clicks.emplace_back(0);
        Find<Button>(root, name).onClick.Subscribe(root, [&count] { ++count; });
        return count;
    }

    void Tap(Vec2 point) {
        // Press and release both arrive before a frame runs, so the input has to keep the two
        // apart and lose neither.
        TheInput().Press(point);
        TheInput().Release(point);
        Step(2);
    }

    /// Presses and moves in even steps, a frame each, without letting go.
    void Hold(Vec2 from, Vec2 to, int frames) {
        // The press gets a frame of its own at the starting point. The moves that follow end
        // exactly on the target, since the last fraction is 1.
        TheInput().Press(from);
        Step();
        for (int i = 1; i <= frames; ++i) {
            TheInput().Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
    }

    void Drag(Vec2 from, Vec2 to, int frames = 5) {
        Hold(from, to, frames);
        TheInput().Release(to);
        Step();
    }

    // A deque, because adding at its end leaves references to the earlier counters valid; a vector
    // could move them when it grows.
    std::deque<int> clicks;
};

// A plain white rectangle that takes touches.
constexpr std::string_view Panel = R"({"type": "Image"})";

TEST_F(UiTest, AnchoredRectanglesKeepTheirPlaceOnEveryScreen) {
    // The corner's pivot sits on its anchor, so it reaches from 20 to 220 units in from the right
    // and from 20 to 120 down from the top. The inset is stretched between its anchors, where a
    // size of -40 means 20 less on each side.
    Object& canvas = MakeCanvas(fmt::format(
        R"({{"name": "Corner", "components": [{{"type": "RectTransform", "anchorMin": [1, 1], "anchorMax": [1, 1],
            "pivot": [1, 1], "position": [-20, -20], "size": [200, 100]}}, {}]}},
          {{"name": "Inset", "components": [{{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
            "size": [-40, -40]}}]}})",
        Panel));
    const RectTransform& corner = Find<RectTransform>(canvas, "Corner");
    const RectTransform& inset = Find<RectTransform>(canvas, "Inset");

    // The scaler keeps the reference width: what is 1080 canvas units wide fills the screen's width.
    for (const Vec2 screen : {Vec2(1080, 1920), Vec2(540, 960), Vec2(1536, 2048), Vec2(1080, 2400)}) {
        world->Resize(screen);
        Step();
        const float scale = screen.x / 1080;
        // On the 540 by 960 screen the scale is 0.5, so the corner spans (430, 900) to (530, 950).
        EXPECT_THAT(corner.ScreenBounds(), IsRect(screen - Vec2(220, 120) * scale, screen - Vec2(20) * scale))
            << screen.x << "x" << screen.y;
        EXPECT_THAT(inset.ScreenBounds(), IsRect(Vec2(20) * scale, screen - Vec2(20) * scale));
        // A point 30 units in from both edges also lies within the inset, but that has no graphic
        // and cannot be hit.
        EXPECT_EQ(TheUi().Raycast(screen - Vec2(30) * scale), &Find<Graphic>(canvas, "Corner"));
    }
}

TEST_F(UiTest, GroupsFadeTogetherAndDecideWhatTouchesReach) {
    // "Front" comes later than "Behind" and covers it exactly, so a touch in the middle tells
    // which of the two is reached. Two nested groups stand above "Front" only.
    Object& canvas = MakeCanvas(fmt::format(
        R"({{"name": "Behind", "components": [{{"type": "RectTransform", "size": [400, 400]}}, {0}, {{"type": "Button"}}]}},
          {{"name": "Outer", "components": [{{"type": "RectTransform"}}, {{"type": "CanvasGroup", "alpha": 0.5}}],
            "children": [{{"name": "Inner", "components": [{{"type": "RectTransform"}},
                {{"type": "CanvasGroup", "alpha": 0.5}}], "children": [{{"name": "Front", "components": [
                    {{"type": "RectTransform", "size": [400, 400]}}, {0}, {{"type": "Button"}}]}}]}}]}})",
        Panel));
    const Graphic& front = Find<Graphic>(canvas, "Front");
    const Vec2 middle(540, 960);
    // These are references to live counters, so the later checks read the current counts.
    const int& behindClicks = CountClicks(canvas, "Behind");
    const int& frontClicks = CountClicks(canvas, "Front");
    auto& inner = Find<CanvasGroup>(canvas, "Inner");

    // Alphas of nested groups multiply: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(TheUi().EffectiveAlpha(front), 0.25F);
    Tap(middle);
    EXPECT_EQ(frontClicks, 1);

    // Invisible is not the same as out of the way.
    inner.alpha = 0;
    EXPECT_EQ(TheUi().EffectiveAlpha(front), 0);
    Tap(middle);
    EXPECT_EQ(frontClicks, 2);

    // A locked group still stops the touch.
    inner.interactable = false;
    Tap(middle);
    EXPECT_EQ(frontClicks, 2);
    EXPECT_EQ(behindClicks, 0);

    // Now the touch passes through the group to the button behind. The group is still locked, but
    // that button is outside it.
    inner.blocksRaycasts = false;
    Tap(middle);
    EXPECT_EQ(frontClicks, 2);
    EXPECT_EQ(behindClicks, 1);
}

TEST_F(UiTest, AButtonClicksOnlyWhenLetGoOverItself) {
    Object& canvas = MakeCanvas(fmt::format(
        R"({{"name": "Ok", "components": [{{"type": "RectTransform", "size": [300, 150]}}, {0}, {{"type": "Button"}}]}})",
        Panel));
    auto& button = Find<Button>(canvas, "Ok");
    int& count = CountClicks(canvas, "Ok");
    const Vec2 middle(540, 960);

    // Pressed and let go between two frames.
    Tap(middle);
    EXPECT_EQ(count, 1);

    // The button reaches only 75 pixels above its middle, so letting go 400 higher is well outside
    // it.
    Drag(middle, middle + Vec2(0, 400));
    EXPECT_EQ(count, 1);

    button.interactable = false;
    Tap(middle);
    EXPECT_EQ(count, 1);

    // A button that goes in its own click is not touched again, and the frame goes on.
    button.interactable = true;
    // Subscribed after the counter, so the last click is still counted before the button goes. The
    // canvas owns both subscriptions and outlives the button.
    button.onClick.Subscribe(canvas, [&button] { button.object().Destroy(); });
    Tap(middle);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(canvas.FindDescendant("Ok"), nullptr);
    // The button reference is no longer used here; the tap goes by position and finds nothing.
    Tap(middle);
    EXPECT_EQ(count, 2);
}

TEST_F(UiTest, AGridFillsRowsFromTheTopLeftAndSkipsWhatIsOff) {
    Object& canvas = MakeCanvas(R"({"name": "Grid", "components": [{"type": "RectTransform", "size": [340, 400]},
        {"type": "GridLayout", "cellSize": [100, 80], "spacing": [20, 10], "alignment": "TopLeft"}], "children": [
        {"name": "A", "components": [{"type": "RectTransform"}]}, {"name": "Off", "active": false,
            "components": [{"type": "RectTransform"}]}, {"name": "B", "components": [{"type": "RectTransform"}]},
        {"name": "C", "components": [{"type": "RectTransform"}]}, {"name": "D", "components": [{"type": "RectTransform"}]}]})");
    Step();
    // The grid spans 370 to 710 across and 760 to 1160 up; three cells of 100 and two gaps of 20 fit in a row.
    const auto cell = [&](std::string_view name) { return Find<RectTransform>(canvas, name).ScreenBounds(); };
    EXPECT_THAT(cell("A"), IsRect(Vec2(370, 1080), Vec2(470, 1160)));
    // The inactive child takes no cell. If it did, B would stand where C is.
    EXPECT_THAT(cell("B"), IsRect(Vec2(490, 1080), Vec2(590, 1160)));
    EXPECT_THAT(cell("C"), IsRect(Vec2(610, 1080), Vec2(710, 1160)));
    // The fourth cell wraps to a second row, whose top is 1160 - 80 - 10 = 1070.
    EXPECT_THAT(cell("D"), IsRect(Vec2(370, 990), Vec2(470, 1070)));
}

TEST_F(UiTest, AScrollViewFollowsTheFingerWithinItsContentAndKeepsTheClickFromWhatItHolds) {
    // The view spans 810 to 1110 up the screen. Its content is 900 tall and hangs from the view's
    // top, which leaves 600 pixels to scroll.
    Object& canvas = MakeCanvas(fmt::format(
        R"({{"name": "View", "components": [{{"type": "RectTransform", "size": [300, 300]}}, {0},
            {{"type": "ScrollView", "content": "@Content"}}], "children": [
            {{"name": "Content", "components": [{{"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1],
                "pivot": [0.5, 1], "size": [0, 900]}}], "children": [
                {{"name": "Item", "components": [{{"type": "RectTransform", "size": [200, 100]}}, {0},
                    {{"type": "Button"}}]}}]}}]}})",
        Panel));
    auto& view = Find<ScrollView>(canvas, "View");
    const int& itemClicks = CountClicks(canvas, "Item");
    const RectTransform& scrolled = Find<RectTransform>(canvas, "Content");
    // A normalized y of 1 is the top of the content and 0 its bottom.
    EXPECT_FLOAT_EQ(view.normalizedPosition().y, 1);

    Hold(Vec2(540, 900), Vec2(540, 1000), 5);
    // The content has followed the whole 100 pixels, including the part that turned the press into
    // a drag.
    EXPECT_NEAR(scrolled.ScreenBounds().max.y, 1110 + 100, 0.01);
    EXPECT_NEAR(view.normalizedPosition().y, 1 - 100.0 / 600, 1e-4);
    TheInput().Release(Vec2(540, 1000));

    // Flung far past the end, it stops there.
    Drag(Vec2(540, 820), Vec2(540, 1800));
    // Gives the motion left after the release time to die down. The finger went 980 pixels, more
    // than the range of 600, so the content must rest with its bottom on the view's bottom at 810.
    Wait(2);
    EXPECT_NEAR(view.normalizedPosition().y, 0, 1e-4);
    EXPECT_NEAR(scrolled.ScreenBounds().min.y, 810, 0.01);

    // A drag that starts on an item scrolls, and does not click it.
    view.SetNormalizedPosition(Vec2(0, 0.5F));
    Step();
    // Looked up anew on each call, as the item moves with the content.
    const auto itemMiddle = [&] { return Find<RectTransform>(canvas, "Item").ScreenBounds().center(); };
    // The content follows the finger, so the pointer is still over the item when it lifts. Only
    // the drag itself can be what prevents the click.
    Drag(itemMiddle(), itemMiddle() - Vec2(0, 40), 2);
    Wait(2);
    EXPECT_EQ(itemClicks, 0);
    // Scrolled back to the middle, where the item is in view again. The same button then takes a
    // plain tap, so the drag has not left it dead.
    view.SetNormalizedPosition(Vec2(0, 0.5F));
    Step();
    Tap(itemMiddle());
    EXPECT_EQ(itemClicks, 1);
}

TEST_F(UiTest, APressAndItsDragGoToTheTopmostGraphicThatTakesTouches) {
    // Three equal rectangles lie on one another, the last on top. The label takes no touches,
    // which makes "Upper" the first to be asked.
    Object& canvas = MakeCanvas(fmt::format(
        R"({{"name": "Lower", "components": [{{"type": "RectTransform", "size": [400, 400]}}, {0}]}},
          {{"name": "Upper", "components": [{{"type": "RectTransform", "size": [400, 400]}}, {0}]}},
          {{"name": "Label", "components": [{{"type": "RectTransform", "size": [400, 400]}},
            {{"type": "Image", "raycastTarget": false}}]}})",
        Panel));
    auto& lower = canvas.FindDescendant("Lower")->AddComponent<Dragged>();
    auto& upper = canvas.FindDescendant("Upper")->AddComponent<Dragged>();

    // Short moves are still a press; past the threshold it drags.
    Drag(Vec2(540, 960), Vec2(540, 1000), 4);
    // The first move, of 10 pixels, is already enough to drag. Begin and the first drag both come
    // in that frame with the same position, and the end repeats the place of the last move.
    EXPECT_THAT(upper.notes, ElementsAre("begin 970", "drag 970", "drag 980", "drag 990", "drag 1000", "end 1000"));
    EXPECT_TRUE(lower.notes.empty());

    // With the upper one off, the same press lands on the rectangle below.
    canvas.FindDescendant("Upper")->SetActive(false);
    Drag(Vec2(540, 960), Vec2(540, 900), 2);
    // Two frames over 60 pixels give positions 930 and 900.
    EXPECT_THAT(lower.notes, ElementsAre("begin 930", "drag 930", "drag 900", "end 900"));
}

TEST_F(UiTest, APressThatBeginsOnACoverIsTheCanvasesAloneFromItsStartToItsLift) {
    // The popup is a cover and the bar is not. The badge comes after the popup, so it is drawn and
    // hit above it although it is no cover itself.
    Object& canvas = MakeCanvas(fmt::format(
        R"({{"name": "Bar", "components": [{{"type": "RectTransform", "anchor": "Bottom", "pivot": [0.5, 0],
            "size": [1080, 300]}}, {0}]}},
          {{"name": "Popup", "components": [{{"type": "RectTransform", "size": [800, 800]}}, {0}, {{"type": "Cover"}}],
            "children": [{{"name": "Close", "components": [{{"type": "RectTransform", "size": [200, 200]}}, {0},
                {{"type": "Button"}}]}}]}},
          {{"name": "Badge", "components": [{{"type": "RectTransform", "position": [300, 300], "size": [300, 300]}},
            {0}]}})",
        Panel));
    Object& popup = *canvas.FindDescendant("Popup");
    Find<Button>(canvas, "Close").onClick.Subscribe(canvas, [&popup] { popup.SetActive(false); });
    std::vector<std::string> seen;
    // Runs frames one at a time and notes what the scene sees of the touch in each, with "-" for
    // none.
    const auto look = [this, &seen](int frames) {
        for (int i = 0; i < frames; ++i) {
            Step();
            const std::optional<Touch>& touch = TheInput().touch();
            // Indexed by the value of the phase, so the names must keep the order of that
            // enumeration.
            constexpr std::array<const char*, 5> Phases{"Began", "Moved", "Stationary", "Ended", "Canceled"};
            seen.emplace_back(touch ? Phases.at(static_cast<std::size_t>(touch->phase)) : "-");
        }
    };
    const Vec2 middle(540, 960);

    // The press that closes the popup: not even its lift, once the popup has gone, reaches the scene.
    TheInput().Press(middle);
    look(2);
    TheInput().Release(middle);
    // The lift clicks "Close" and so hides the popup within these frames. The scene must not take
    // that lift for its own just because the cover has gone.
    look(2);
    EXPECT_FALSE(popup.activeSelf());
    // Two frames held and two after the lift, with nothing seen in any of them.
    EXPECT_THAT(seen, ElementsAre("-", "-", "-", "-"));

    // The bar is no cover: the scene beneath it has its touches.
    seen.clear();
    TheInput().Press(Vec2(540, 100));
    look(1);
    TheInput().Release(Vec2(540, 100));
    look(1);
    EXPECT_THAT(seen, ElementsAre("Began", "Ended"));

    // A cover that comes up cancels the press under way, and keeps the rest of it.
    seen.clear();
    // This point is left of the popup, which starts at x 140, and above the bar. The scene gets
    // the press while the popup is still hidden.
    TheInput().Press(Vec2(100, 1800));
    look(1);
    popup.SetActive(true);
    // Moving onto the popup changes nothing more: the scene is told once that its touch is
    // canceled and then sees none of the move or the lift.
    TheInput().Move(Vec2(540, 1000));
    look(2);
    TheInput().Release(Vec2(540, 1000));
    look(1);
    EXPECT_THAT(seen, ElementsAre("Began", "Canceled", "-", "-"));

    // What lies over a cover stops the touch for the scene too.
    seen.clear();
    // The badge spans 690 to 990 across and 1110 to 1410 up, so (940, 1160) lies on it, at the
    // popup's right edge.
    const Vec2 onBadge(540 + 300 + 100, 960 + 300 - 100);
    // Stops the test if another graphic is hit, as the phases that follow would then say nothing
    // about the badge.
    ASSERT_EQ(TheUi().Raycast(onBadge), &Find<Graphic>(canvas, "Badge"));
    TheInput().Press(onBadge);
    look(1);
    TheInput().Release(onBadge);
    look(1);
    // The popup is still up from the part before. The badge alone would let the scene have the
    // touch, as the bar did.
    EXPECT_THAT(seen, ElementsAre("-", "-"));
}

}  // namespace
}  // namespace engine
