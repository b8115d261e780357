#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ReservedStrip.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

class ReservedStripTest : public test::WorldTest {
protected:
    Object& Banner() {
        return Make(R"({"components": [{"type": "Canvas", "coversReservedBottom": true}],
            "children": [{"name": "Strip", "components": [
                {"type": "RectTransform", "anchor": "Bottom", "pivot": [0.5, 0], "size": [1080, 120]},
                {"type": "ReservedStrip"}]}]})");
    }
};

TEST_F(ReservedStripTest, TheGameKeepsClearOfAShownStrip) {
    auto& game = Make(R"({"components": [{"type": "Canvas"}]})");
    auto& camera = Make(R"({"components": [{"type": "Camera", "orthographicSize": 9.6}]})");
    Object& banner = Banner();
    Step();
    EXPECT_EQ(world->reservedBottom(), 120);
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
    EXPECT_EQ(game.GetComponent<RectTransform>()->ScreenBounds().min, Vec2(0));
}

}  // namespace
}  // namespace engine
