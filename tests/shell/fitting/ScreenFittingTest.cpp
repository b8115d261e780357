/*
 * Resizes the screen and checks how cameras, canvases and objects adapt to its aspect, which is
 * width divided by height. The reference is portrait at 1080 by 1920, or 0.5625: taller screens
 * have a smaller aspect and wider ones a larger. Some helpers follow a resize by themselves or at
 * the next step, while others fit when they are made and again only when Scale is called. Most
 * expected sizes can be worked out from the aspect and a base size or scene width.
 */
#include <optional>

#include "core/events/GameEventBus.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "shell/fitting/CameraResolutionFitter.h"
#include "shell/fitting/CanvasWithScreen.h"
#include "shell/fitting/ScaleCameraWithScreen.h"
#include "shell/fitting/ScaleObjectWithScreen.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class ScreenFittingTest : public test::WorldTest {
protected:
    engine::Camera& MakeFittedCamera() {
        engine::Object& camera = Make(R"({"name": "Camera", "components": [
            {"type": "Camera"}, {"type": "CameraResolutionFitter"}]})");
        // The step lets the fitter start, so the camera already has a fitted size when it is
        // returned.
        Step();
        return *camera.GetComponent<engine::Camera>();
    }

    engine::CanvasScaler& MakeScaler(std::string_view name) {
        return *Make(fmt::format(
                         R"({{"name": "{}", "components": [{{"type": "Canvas"}}, {{"type": "CanvasScaler"}}]}})", name))
                    .GetComponent<engine::CanvasScaler>();
    }
};

TEST_F(ScreenFittingTest, TheCameraKeepsThePortraitWidthOnTallScreensAndBlendsTowardsTablets) {
    // At 0.45 the size is 0.5625 / 0.45 * 9.58 = 11.975, which keeps the width. At 0.6, a fifth of
    // the way to 0.75, it is 9.58 + 0.2 * 0.35 = 9.65, and from 0.75 it stays at 9.93. The sizes
    // of 14.3 come from overrides near 0.36 and 0.8.
    const std::pair<Vec2, float> sizes[]{{{1080, 1920}, 9.58F}, {{1200, 2000}, 9.65F},  {{1536, 2048}, 9.93F},
                                         {{2000, 2000}, 9.93F}, {{900, 2000}, 11.975F}, {{360, 1000}, 14.3F},
                                         {{365, 1000}, 14.3F},  {{1600, 2000}, 14.3F}};
    engine::Camera& camera = MakeFittedCamera();
    for (const auto& [screen, size] : sizes) {
        world->Resize(screen);
        EXPECT_NEAR(camera.orthographicSize, size, 0.001) << screen.x << "x" << screen.y;
    }
    world->Resize({420, 1000});  // Beyond the reach of the override at 0.36.
    // Back on the plain width rule, about 12.83.
    EXPECT_NEAR(camera.orthographicSize, 0.5625 / 0.42 * 9.58, 0.001);
}

// A window is resized a pixel at a time; a screen of a listed shape must not zoom the scene in or out by itself.
TEST_F(ScreenFittingTest, NoWindowShapeMakesTheSceneJumpInSize) {
    engine::Camera& camera = MakeFittedCamera();
    for (const float width : {640.0F, 1080.0F}) {
        std::optional<float> previous;  // Pixels to a world unit, the size of the scene on the screen.
        // Goes from an aspect of 1.2 down to 0.3, through the tablet blend and both overrides. For
        // a width of 640 these are the heights from 533 to 2133.
        for (float height = std::round(width / 1.2F); height <= std::round(width / 0.3F); ++height) {
            world->Resize({width, height});
            const float pixelsPerUnit = height / (2 * camera.orthographicSize);
            if (previous) {
                // One pixel more changes the height by under 0.2 percent, so 1.5 percent leaves
                // room for a blend into an override but not for a sudden switch.
                EXPECT_NEAR(pixelsPerUnit / *previous, 1, 0.015) << width << "x" << height;
            }
            previous = pixelsPerUnit;
        }
    }
}

TEST_F(ScreenFittingTest, TheEarlierOverrideWinsAndAKnownScreenIsNotSavedTwice) {
    engine::Camera& camera = MakeFittedCamera();
    auto& fitter = *camera.object().GetComponent<CameraResolutionFitter>();
    // Both this entry and the one at 0.36 reach the screen's 0.365. It wins by standing first in
    // the list, although its distance of 0.003 is also the smaller.
    fitter.aspectOverrides.insert(fitter.aspectOverrides.begin(), {"Narrow", 0.368F, 12});
    world->Resize({365, 1000});
    EXPECT_FLOAT_EQ(camera.orthographicSize, 12);

    fitter.SaveCurrentAspect();
    EXPECT_EQ(log.Count("Tỷ lệ này đã tồn tại trong danh sách!"), 1);
    // The two entries that the fitter begins with and the one inserted above; nothing was added.
    EXPECT_EQ(fitter.aspectOverrides.size(), 3);

    world->Resize({1000, 1000});
    fitter.deviceNameToSave = "Square";
    fitter.SaveCurrentAspect();
    ASSERT_EQ(fitter.aspectOverrides.size(), 4);
    EXPECT_EQ(fitter.aspectOverrides.back().deviceName, "Square");
    // The saved size is not read from the camera, which stands at 9.93 on this screen.
    EXPECT_EQ(log.Count("Đã lưu Square (Tỷ lệ: 1) với Size: 14.3 vào danh sách Overrides!"), 1);
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.93F);  // Saving does not refit.
}

TEST_F(ScreenFittingTest, AStorySceneHoldsTheBaseSizeUntilItEnds) {
    world->Resize({1080, 2400});
    engine::Camera& camera = MakeFittedCamera();
    EXPECT_NEAR(camera.orthographicSize, 11.975, 0.001);
    GameEventBus::FireStoryStarted();
    world->Resize({1536, 2048});
    // The resize to 0.75 would have given 9.93, but during a story the base size applies whatever
    // the screen.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.58F);
    GameEventBus::FireStoryEnded();
    // The end of the story refits at once, for the screen as it is now, without another resize.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 9.93F);
}

TEST_F(ScreenFittingTest, ACanvasMatchesTheHeightOnlyOnScreensWiderThanPortrait) {
    engine::CanvasScaler& every = MakeScaler("Every");
    every.object().AddComponent<CanvasWithScreen>();
    engine::CanvasScaler& once = MakeScaler("Once");
    // Set before the first step, so this canvas takes its match from the screen it starts on and
    // ignores later ones.
    once.object().AddComponent<CanvasWithScreen>().isOnlyFirstRuntime = true;
    Step();
    EXPECT_EQ(every.match(), 0);
    EXPECT_EQ(once.match(), 0);

    world->Resize({1536, 2048});
    Step();
    EXPECT_EQ(every.match(), 1);
    EXPECT_EQ(once.match(), 0);
    // 1536 / 2048 = 0.75, above the portrait 0.5625, which is why the match turns to the height.
    EXPECT_FLOAT_EQ(every.object().GetComponent<CanvasWithScreen>()->percentCurrentScreen, 0.75F);

    auto& orphan = engine::CreateObject("Orphan").AddComponent<CanvasWithScreen>();
    Step();
    EXPECT_EQ(orphan.percentCurrentScreen, 0);  // Without a scaler it does nothing.
}

TEST_F(ScreenFittingTest, ASceneWidthFillsTheScreenAndWideScreensResizeTheListedObjects) {
    world->Resize({1080, 2400});
    auto& camera = engine::CreateObject("Camera").AddComponent<engine::Camera>();
    auto& fitter = camera.object().AddComponent<ScaleCameraWithScreen>();
    // The size is half the height that shows the scene width: 5.625 / 0.45 / 2 = 6.25.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.25F);

    engine::CanvasScaler& listed = MakeScaler("Listed");
    // Added after the first fit, so the lists have no effect until Scale is called below.
    fitter.canvasScalers->emplace_back(listed);
    fitter.objectsScalers->push_back({engine::CreateObject("Narrowed").transform(), Vec3(2)});
    fitter.reverseObjectsScalers->push_back({engine::CreateObject("Widened").transform(), Vec3(1)});
    world->Resize({1536, 2048});
    fitter.Scale();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.75F);
    EXPECT_EQ(listed.match(), 1);
    // On a wide screen the listed scale is multiplied by 0.5625 / 0.75 = 0.75, so 2 becomes 1.5.
    // The reverse list is divided by it, so 1 becomes 4/3.
    EXPECT_FLOAT_EQ(fitter.objectsScalers->front().objectScale->localScale().x, 1.5F);
    EXPECT_FLOAT_EQ(fitter.reverseObjectsScalers->front().objectScale->localScale().y, 4.0F / 3);
    EXPECT_FLOAT_EQ(fitter.Scaler(), 0.75F);

    fitter.UpdateSceneWidth(11.25F);
    // The new width is applied immediately: 11.25 / 0.75 / 2 = 7.5.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 7.5F);
}

TEST_F(ScreenFittingTest, AnEmptyListOfCanvasScalersIsFilledFromTheSceneAndAMissingOneIsNot) {
    world->Resize({1536, 2048});
    engine::CanvasScaler& hud = MakeScaler("Hud");
    engine::Object& found = Make(R"({"name": "Camera", "components": [{"type": "Camera"},
                                     {"type": "ScaleCameraWithScreen"}]})");
    // The empty list has been filled with the scaler from the scene, which was then matched to the
    // height in the same fit.
    EXPECT_EQ(found.GetComponent<ScaleCameraWithScreen>()->canvasScalers->size(), 1);
    EXPECT_EQ(hud.match(), 1);

    // Undoes the first camera's match, so that any change by the second would show.
    hud.SetMatch(0);
    engine::Object& left = Make(R"({"name": "Other", "components": [{"type": "Camera"},
                                    {"type": "ScaleCameraWithScreen", "canvasScalers": null}]})");
    // A null list stays absent and is not treated as an empty one, which leaves the scaler alone.
    EXPECT_FALSE(left.GetComponent<ScaleCameraWithScreen>()->canvasScalers.has_value());
    EXPECT_EQ(hud.match(), 0);
}

TEST_F(ScreenFittingTest, TheHdSizeHoldsOnTheFirstFitAndOnlyOnPortraitScreensAfterwards) {
    world->Resize({1536, 2048});
    engine::Object& made = Make(R"({"name": "Camera", "components": [{"type": "Camera"},
                                    {"type": "ScaleCameraWithScreen", "isFocusCameraSizeOrthoHD": true}]})");
    const auto& camera = *made.GetComponent<engine::Camera>();
    // The first fit takes the fixed size even on this wide screen; the next one goes by the scene
    // width, 5.625 / 0.75 / 2 = 3.75.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
    made.GetComponent<ScaleCameraWithScreen>()->Scale();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 3.75F);
    world->Resize({1080, 2400});
    made.GetComponent<ScaleCameraWithScreen>()->Scale();  // The last fit was wide.
    EXPECT_FLOAT_EQ(camera.orthographicSize, 6.25F);
    // Now the fit before was on a portrait screen, so the fixed size applies again. The choice
    // rests on the previous fit, and a change of shape takes two calls to settle.
    made.GetComponent<ScaleCameraWithScreen>()->Scale();
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5);
}

TEST_F(ScreenFittingTest, AnObjectShrinksTheFartherTheScreenIsFromPortraitEitherWay) {
    // The factor is the smaller of the two aspects divided by the larger, so it is at most 1. At
    // 0.5 it is 0.5 / 0.5625, about 0.889, and 2 becomes 1.78; reversed, the division gives 2.25.
    const std::tuple<Vec2, bool, float> cases[]{{{1080, 1920}, false, 2},
                                                {{1080, 2160}, false, 2 * 0.5F / 0.5625F},
                                                {{1080, 2160}, true, 2 * 1.125F},
                                                {{1536, 2048}, false, 2 * 0.75F},
                                                {{1536, 2048}, true, 2 / 0.75F}};
    for (const auto& [screen, reverse, scale] : cases) {
        world->Resize(screen);
        engine::Object& made = Make(fmt::format(R"({{"name": "Tree", "components": [{{"type": "ScaleObjectWithScreen",
            "scaleDefault": [2, 2, 2], "isHasReverseScale": {}}}]}})",
                                                reverse));
        EXPECT_NEAR(made.transform().localScale().x, scale, 1e-5) << screen.y << (reverse ? " reversed" : "");
        // The target is left equal to the scale that was applied.
        EXPECT_EQ(made.GetComponent<ScaleObjectWithScreen>()->scaleTarget, made.transform().localScale());
    }
}

}  // namespace
}  // namespace game
