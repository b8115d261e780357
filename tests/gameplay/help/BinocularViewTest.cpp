/*
 * Feeds touches to a picture view and reads the result from the raw image's uvRect, the window
 * onto the picture. Initialize gives the view its settings; until then a drag changes nothing.
 * After that the window moves against the finger and glides on when the finger lifts. With
 * useElasticBoundary off it stops at the picture's edges, otherwise it may run past them and is
 * pulled back.
 */
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Input.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiImage.h"
#include "gameplay/help/BinocularView.h"
#include "support/WorldTest.h"

namespace game {
namespace {

/// A view over the whole screen, with a frame that takes no touches.
class BinocularViewTest : public test::WorldTest {
protected:
    BinocularViewTest() {
        engine::Object& canvas = Make(R"({"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "View", "components": [{"type": "RectTransform", "size": [1080, 1920]}, {"type": "RawImage"},
                {"type": "BinocularView", "backgroundRawImage": "@", "frameImage": "@Frame"}],
             "children": [{"name": "Frame", "components": [{"type": "Image", "raycastTarget": false}]}]}]})");
        view = canvas.FindDescendant("View")->GetComponent<BinocularView>();
        picture = view->object().GetComponent<engine::RawImage>();
        Step();
    }

    /// A drag across the middle of the screen, in pixels, over `frames` frames; the finger stays down.
    void Drag(Vec2 by, int frames = 4) {
        const Vec2 start(540, 960);
        engine::TheInput().Press(start);
        Step();
        for (int i = 1; i <= frames; ++i) {
            engine::TheInput().Move(start + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        // Remembered so that Lift releases where the finger stopped and adds no movement of its
        // own.
        lifted = start + by;
    }

    void Lift() {
        engine::TheInput().Release(lifted);
        Step();
    }

    [[nodiscard]] Vec2 Corner() const { return picture->uvRect.min; }

    Ref<BinocularView> view;
    Ref<engine::RawImage> picture;
    Vec2 lifted{0};
};

TEST_F(BinocularViewTest, DoesNothingUntilItHasItsSettings) {
    Drag({300, 0});
    Lift();
    Wait(1);
    EXPECT_EQ(picture->uvRect.min, Vec2(0));
    EXPECT_EQ(picture->uvRect.max, Vec2(1));
}

TEST_F(BinocularViewTest, StartsAtItsCentreWithinThePictureAndShowsItsFrame) {
    BinocularData cfg;
    // Half of the 0.35 window is 0.175, so this centre would put the corner at (-0.075, 0.725).
    // Kept inside the picture, it becomes (0, 0.65).
    cfg.initialUVCenter = {0.1F, 0.9F};
    cfg.binocularFrameSprite = world->assets().Load<engine::Sprite>("red.svg");
    view->Initialize(cfg);
    EXPECT_NEAR(Corner().x, 0, 1e-6);
    EXPECT_NEAR(Corner().y, 0.65, 1e-6);
    EXPECT_NEAR(picture->uvRect.size().x, 0.35, 1e-6);
    EXPECT_EQ(engine::FindObject("Frame")->GetComponent<engine::UiImage>()->sprite, cfg.binocularFrameSprite);
}

TEST_F(BinocularViewTest, ThePictureFollowsTheFingerAndGlidesOnWithinItsEdges) {
    BinocularData cfg;
    cfg.useElasticBoundary = false;
    view->Initialize(cfg);
    // The window starts centred, with its corner at 0.5 - 0.175 = 0.325. The 20 pixels in y move
    // it 20 / 500 = 0.04 the other way.
    Drag({-40, 20});
    EXPECT_NEAR(Corner().x, 0.325 + 0.08, 1e-4);  // Left by the finger's 40 pixels, at 500 to a unit.
    EXPECT_NEAR(Corner().y, 0.325 - 0.04, 1e-4);
    Lift();
    Wait(0.05);
    const Vec2 gliding = Corner();
    EXPECT_GT(gliding.x, 0.405);
    Wait(2);
    EXPECT_GT(Corner().x, gliding.x);
    EXPECT_LT(Corner().x, 0.55);
    EXPECT_EQ(Corner(), (Wait(0.5), Corner()));  // Stopped.

    Drag({-3000, -3000});
    Lift();
    // Looks at each frame, because an overshoot that is corrected later would not show in the
    // final position.
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        EXPECT_GE(Corner().x, 0);
        EXPECT_LE(Corner().x, 0.65F);
        EXPECT_LE(Corner().y, 0.65F);
    }
    EXPECT_NEAR(Corner().x, 0.65, 1e-6);
}

TEST_F(BinocularViewTest, AFlingPastTheEdgeOvershootsAndSpringsBackAtItsStiffness) {
    view->Initialize(BinocularData{});
    // 300 pixels are 0.6 of the picture, which takes the corner to -0.275 while the finger is
    // still down.
    Drag({300, 0});
    EXPECT_NEAR(Corner().x, 0.325 - 0.6, 1e-4);
    Lift();
    std::vector<float> overshoots;
    for (int frame = 0; frame < 30; ++frame) {
        Step();
        overshoots.push_back(Corner().x);
        EXPECT_LE(Corner().x, 0);
    }
    // Beyond the -0.275 where the finger left it, so the glide did carry it further out.
    EXPECT_LT(std::ranges::min(overshoots), -0.3F);
    // Once the glide has died down, each frame takes back a fifth of what is left.
    EXPECT_NEAR(overshoots[21] / overshoots[20], 1 - 12 * Frame, 0.01);
    Wait(2);
    EXPECT_NEAR(Corner().x, 0, 1e-4);
    EXPECT_NEAR(Corner().y, 0.325, 1e-6);
}

}  // namespace
}  // namespace game
