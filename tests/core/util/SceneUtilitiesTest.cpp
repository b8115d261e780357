/*
 * Checks helpers that act on a live scene: scrolling to a row, easing, finding and clearing
 * children, animation callbacks, fades and profiling. Time is advanced by Wait, and setting
 * timeScale to 0 shows whether a helper follows game time or its own. ScrollTest builds a window
 * with measured rows, so scroll offsets can be computed exactly.
 */
#include "core/util/conversions/SceneRoutines.h"
#include "core/util/scene/AnimationExtensions.h"
#include "core/util/scene/ScrollRectExtension.h"
#include "core/util/scene/ScrollViewFocusFunctions.h"
#include "core/util/scene/TransformExtensions.h"
#include "core/util/time/ProfilerExtensions.h"
#include "engine/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using ScrollRectExtension::SiblingInContent;
using ScrollViewFocusFunctions::EaseType;
using SceneUtilitiesTest = test::WorldTest;

/// A window 200 high on ten rows of 100.
class ScrollTest : public test::WorldTest {
protected:
    ScrollTest() {
        engine::Object& window = engine::CreateObject("Window");
        window.AddComponent<engine::RectTransform>().SetSize({100, 200});
        view = window.AddComponent<engine::ScrollView>();
        view->content = HungFromTop(window, 0, 1000);
        for (int i = 0; i < 10; ++i) {
            rows.emplace_back(HungFromTop(view->content->object(), 100.0F * static_cast<float>(i), 100));
        }
        // One step lets the scene take in the new layout before a test scrolls it.
        Step();
    }

    static engine::RectTransform& HungFromTop(engine::Object& parent, float depth, float height) {
        auto& rectangle = engine::CreateObject("Row", &parent).AddComponent<engine::RectTransform>();
        // Anchors and pivot sit at the top centre, so a depth is simply a negative y, and moving
        // the content up by y scrolls by that amount.
        rectangle.SetAnchors({0.5F, 1}, {0.5F, 1});
        rectangle.SetPivot({0.5F, 1});
        rectangle.SetSize({100, height});
        rectangle.SetAnchoredPosition({0, -depth});
        return rectangle;
    }

    Ref<engine::ScrollView> view;
    std::vector<Ref<engine::RectTransform>> rows;
};

TEST_F(ScrollTest, TweensToTheEndsOrToTheMiddleOfARow) {
    // With the last row inactive, row 8 counts as the end.
    rows[9]->object().SetActive(false);
    const std::tuple<int, SiblingInContent, float> cases[]{
        {8, SiblingInContent::End, 800}, {4, SiblingInContent::Normal, 350}, {0, SiblingInContent::First, 0}};
    // The content can scroll 1000 - 200 = 800 at most, which is where the end leads. Row 4 has its
    // middle at 450, and less half the window that is 350.
    for (const auto& [row, place, scrolled] : cases) {
        EXPECT_EQ(ScrollRectExtension::GetSiblingInContent(*view, *rows[row]), place);
        ScrollRectExtension::MoveToTarget(*view, *rows[row], place, 0.2F);
        Wait(0.3);
        EXPECT_NEAR(view->content->anchoredPosition().y, scrolled, 0.01);
    }
}

TEST_F(ScrollTest, AFocusRoutineCentresItsItemInGameTime) {
    bool finished = false;
    view->StartRoutine(
        ScrollViewFocusFunctions::FocusOnItemCoroutine(view, rows[4], 2, EaseType::OutQuad, [&] { finished = true; }));
    Time().timeScale = 0;
    Wait(1);
    Time().timeScale = 1;
    // The 2 acts as a speed, so the move takes 1 / 2 = 0.5 s of game time. The paused second does
    // not count, and the two waits fall either side of the end at 0.45 and 0.55.
    Wait(0.45);
    EXPECT_FALSE(finished);
    Wait(0.1);
    EXPECT_TRUE(finished);
    EXPECT_NEAR(view->content->anchoredPosition().y, 350, 0.01);
}

TEST_F(SceneUtilitiesTest, EachFamilyOfCurvesHasItsValue) {
    // At a quarter the in-out curves are still in their first half: InOutQuint gives 16 * 0.25^5 =
    // 0.015625. A value outside the enum falls back to linear.
    const std::pair<EaseType, float> atAQuarter[]{
        {EaseType::Linear, 0.25F},       {EaseType::InQuad, 0.0625F},        {EaseType::InOutQuint, 0.015625F},
        {EaseType::OutSine, 0.38268F},   {EaseType::InExpo, 0.005524F},      {EaseType::OutCirc, 0.66144F},
        {EaseType::OutElastic, 0.9117F}, {EaseType::InOutElastic, -0.0031F}, {EaseType::InOutBack, -0.09968F},
        {EaseType::OutBounce, 0.47266F}, {static_cast<EaseType>(31), 0.25F}};
    for (const auto& [type, value] : atAQuarter) {
        EXPECT_NEAR(ScrollViewFocusFunctions::EaseValue(0.25F, type), value, 1e-4) << static_cast<int>(type);
    }
}

TEST_F(SceneUtilitiesTest, ChildrenAreFoundByNameAndCleared) {
    engine::Object& root = Make(R"({"name": "Item_0", "children": [
        {"name": "Item_10", "active": false, "children": [{"name": "Item_x"}]}, {"name": "item_1"}, {"name": "Item"},
        {"name": "Item_2"}]})");
    std::vector<std::string> names;
    for (const auto* found : TransformExtensions::FindChildrenContainsNameSorted(root.transform(), "Item")) {
        names.push_back(found->object().name);
    }
    // Numbers sort by value, 2 before 10, and names without one come last. Inactive and nested
    // objects are found, but not the root itself nor the lower-case item_1.
    EXPECT_THAT(names, testing::ElementsAre("Item_2", "Item_10", "Item_x", "Item"));
    SceneRoutines::Clear(root.transform());
    EXPECT_TRUE(root.children().empty());
}

TEST_F(SceneUtilitiesTest, AnAnimatorCallsBackInItsOwnTime) {
    const auto& animator = *Make(R"({"components": [{"type": "Animator", "state": "Wave", "unscaledTime": true,
        "clips": [{"name": "Wave", "length": 5}, {"name": "Wave", "length": 1}]}]})")
                                .GetComponent<engine::Animator>();
    // Two clips share the name, and the later one's length of 1 is returned.
    EXPECT_EQ(AnimatorExtension::LengAnimation(animator, "Wave"), 1);
    bool called = false;
    Time().timeScale = 0;
    // The animator runs on unscaled time, so the callback must arrive after 1 s even though the
    // game clock stands still.
    AnimatorExtension::CallbackRunComplete(animator, [&] { called = true; });
    Wait(0.9);
    EXPECT_FALSE(called);
    Wait(0.2);
    EXPECT_TRUE(called);
}

TEST_F(SceneUtilitiesTest, AFadeOutlivesItsSprite) {
    auto& renderer = engine::CreateObject("Cover").AddComponent<engine::SpriteRenderer>();
    // A duration of 0 sets the alpha at once, giving the next fade its start of 0.8; halfway to 0
    // that is 0.4.
    SpriteRendererExtension::FadeWithTime(renderer, 0.8F, 0);
    SpriteRendererExtension::FadeWithTime(renderer, 0, 1);
    Wait(0.5);
    EXPECT_NEAR(renderer.color.a, 0.4, 0.03);
    renderer.object().Destroy();
    // The wait runs past the fade's planned end, so it must cope with the sprite being gone.
    Wait(1);
}

TEST_F(SceneUtilitiesTest, AProfiledScopeEndsWhenItsWorkThrows) {
    EXPECT_THROW(ProfilerExtensions::ProfileScope("Work", [] { throw std::runtime_error("no"); }), std::runtime_error);
    EXPECT_EQ(ProfilerExtensions::ProfileScope<int>("Work", [] { return 7; }), 7);
    EXPECT_EQ(ProfilerExtensions::ProfileScope<int>("Work", nullptr), 0);
    // The scope that threw and the one without work were both sampled too.
    EXPECT_EQ(ProfilerExtensions::GetMarker("Work").samples(), 3);
}

}  // namespace
}  // namespace game
