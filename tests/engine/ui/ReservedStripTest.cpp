/*
 * Shows strips at the bottom of a 1080 by 1920 screen and checks that the world reserves their
 * height, moving other canvases and the camera's view above it. Reservations are worked out as
 * frames run, so each change is followed by a Step before anything is read.
 */
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReservedStrip.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ReservedStripTest : public test::WorldTest {
protected:
    // The banner's canvas covers the reserved area, as the strip would otherwise be pushed up by
    // its own reservation. Doubled braces are literal ones for the formatter; the single pair
    // takes the height.
    Object& Banner(int height = 120) {
        return Make(fmt::format(R"({{"components": [{{"type": "Canvas", "coversReservedBottom": true}}],
            "children": [{{"name": "Strip", "components": [
                {{"type": "RectTransform", "anchor": "Bottom", "pivot": [0.5, 0], "size": [1080, {}]}},
                {{"type": "ReservedStrip"}}]}}]}})",
                                height));
    }

    static Rect StripBounds(Object& banner) {
        return banner.children().front()->GetComponent<RectTransform>()->ScreenBounds();
    }
};

TEST_F(ReservedStripTest, TheGameKeepsClearOfAShownStrip) {
    auto& game = Make(R"({"components": [{"type": "Canvas"}]})");
    auto& camera = Make(R"({"components": [{"type": "Camera", "orthographicSize": 9.6}]})");
    Object& banner = Banner();
    Step();
    EXPECT_EQ(world->reservedBottom(), 120);
    // The aspect is that of the area left to the game: 1920 - 120 = 1800.
    EXPECT_FLOAT_EQ(Camera::aspect(), 1080.0F / 1800);

    const Rect hud = game.GetComponent<RectTransform>()->ScreenBounds();
    EXPECT_EQ(hud.min, Vec2(0, 120));
    EXPECT_EQ(hud.max, Vec2(1080, 1920));
    // The camera's whole view lies above the strip: its lowest point is the game area's edge.
    const Vec2 bottom = camera.GetComponent<Camera>()->WorldToScreenPoint(Vec2(0, -9.6F));
    EXPECT_NEAR(bottom.y, 120, 0.01);

    banner.SetActive(false);
    Step();
    EXPECT_EQ(world->reservedBottom(), 0);
    // Hiding the banner gives the whole screen back to canvases that already exist.
    EXPECT_EQ(game.GetComponent<RectTransform>()->ScreenBounds().min, Vec2(0));
}

TEST_F(ReservedStripTest, StripsShownTogetherStandOneOnAnotherAndCloseUpWhenOneGoes) {
    Object& first = Banner();
    Step();
    Object& second = Banner(70);
    Step(2);
    // The strip shown first stays lowest: 120 + 70 = 190, with the second starting at 120.
    EXPECT_EQ(world->reservedBottom(), 190);
    EXPECT_EQ(StripBounds(second).min.y, 120);

    first.SetActive(false);
    Step(2);
    EXPECT_EQ(world->reservedBottom(), 70);
    // The remaining strip moves down to the screen's edge.
    EXPECT_EQ(StripBounds(second).min.y, 0);
}

}  // namespace
}  // namespace engine
