/*
 * Checks which colliders a point, box or ray finds, and which events presses and moving bodies
 * raise. Box() and PictureFrame() build the objects, and the queries go straight to ThePhysics()
 * without a step. Events do need steps: a Witness beside a collider writes down what it hears, and
 * the tests compare the whole list, so a missing, repeated or misplaced event fails.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/ColliderHandlers.h"
#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Input.h"
#include "support/WorldTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// It sits on the same object as the collider and keeps its calls as text in the order of their
// arrival.
class Witness : public Component, public PressHandler, public TriggerHandler {
public:
    std::vector<std::string> heard;

    void OnPress() override { heard.emplace_back("press"); }
    void OnPressDrag() override { heard.emplace_back("drag"); }
    void OnPressRelease() override { heard.emplace_back("release"); }
    void OnTriggerEnter(Collider& other) override { heard.push_back("enter " + other.object().name); }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.object().name); }
};

class PhysicsTest : public test::WorldTest {
protected:
    // The box has no sprite to fit and is left at 1 by 1 unit; the renderer is there for its
    // sorting order.
    static BoxCollider& Box(std::string name, Vec2 position, int order = 0) {
        Object& object = CreateObject(std::move(name));
        object.transform().SetPosition(position);
        object.AddComponent<SpriteRenderer>().sortingOrder = order;
        return object.AddComponent<BoxCollider>();
    }

    /// 3 by 3 units, with a hole of 1 by 1 in the middle.
    static Object& PictureFrame() {
        Image image(30, 30, {0, 0, 0, 255});
        for (int i = 0; i < 100; ++i) {
            // The remainder and the quotient walk through a block of 10 by 10 pixels starting at
            // (10, 10). At 10 pixels a unit, that is the hole of one unit.
            image.at(10 + i % 10, 10 + i / 10).a = 0;
        }
        Object& object = CreateObject("Frame");
        object.AddComponent<SpriteRenderer>().sprite = Sprite::Create(Texture::Create(std::move(image)), 10);
        return object;
    }
};

TEST_F(PhysicsTest, EachFormFitsTheSpriteBesideIt) {
    Object& frame = PictureFrame();
    const auto& box = frame.AddComponent<BoxCollider>();
    const auto& circle = frame.AddComponent<CircleCollider>();
    const auto& outline = frame.AddComponent<PolygonCollider>();
    // The forms were fitted when the colliders were added, and they keep their shape once the
    // sprite has gone.
    frame.GetComponent<SpriteRenderer>()->sprite = nullptr;

    // The centre lies in the hole, which the outline leaves open but the box and the circle cover.
    EXPECT_THAT(ThePhysics().OverlapPointAll({0, 0}), ElementsAre(&box, &circle));
    EXPECT_THAT(ThePhysics().OverlapPointAll({1.4, 0}), ElementsAre(&box, &circle, &outline));
    // This corner is 1.4 * √2, about 1.98, from the centre and so outside the circle of radius
    // 1.5.
    EXPECT_THAT(ThePhysics().OverlapPointAll({1.4, 1.4}), ElementsAre(&box, &outline));
    EXPECT_THAT(ThePhysics().OverlapPointAll({1.6, 0}), IsEmpty());
    // The area runs from 1.4 to 2.6 on both axes and meets just the frame's corner, which the
    // circle does not reach.
    EXPECT_THAT(ThePhysics().OverlapBoxAll(Rect::Around({2, 2}, {1.2, 1.2})), ElementsAre(&box, &outline));
}

TEST_F(PhysicsTest, AColliderFollowsItsObjectAndItsSwitch) {
    // The offset puts the box between x = 0 and 4, with y from -0.5 to 0.5.
    Object& object = Make(R"({"components": [{"type": "BoxCollider", "size": [4, 1], "offset": [2, 0]}]})");
    auto& box = *object.GetComponent<BoxCollider>();
    EXPECT_TRUE(box.OverlapPoint({3.9, 0}));

    object.transform().SetLocalRotation(90);
    object.transform().SetLocalScale(2);
    EXPECT_FALSE(box.OverlapPoint({3.9, 0}));
    // Turned by 90 degrees and doubled, the box stands upright: x from -1 to 1 and y from 0 to 8.
    EXPECT_TRUE(box.OverlapPoint({0.9, 7.9}));

    box.SetEnabled(false);
    EXPECT_EQ(ThePhysics().OverlapPoint({0, 1}), nullptr);
    box.SetEnabled(true);
    // A scale of 0 leaves no area, so even the object's own position finds nothing.
    object.transform().SetLocalScale(0);
    EXPECT_EQ(ThePhysics().OverlapPoint({0, 0}), nullptr);
}

// The far box is made before the near one, so the expected order can only come from the distance.
TEST_F(PhysicsTest, ARayMeetsTheMaskedLayersNearestFirst) {
    const auto& far = Box("Far", {5, 0});
    const auto& near = Box("Near", {2, 0});
    // This is the nearest box on the ray, but its layer is not in the list. The one at 9 starts at
    // 8.5, beyond the ray's length of 6.
    Box("Ghost", {1, 0}).object().layer = "Ghosts";
    Box("Beyond", {9, 0});

    const std::vector<RayHit> hits = ThePhysics().RaycastAll({0, 0}, {1, 0}, 6, {"Default"});
    ASSERT_EQ(hits.size(), 2);
    EXPECT_EQ(hits[0].collider, &near);
    // The near box is centred at 2 and half a unit deep, so the ray enters it at 1.5.
    EXPECT_FLOAT_EQ(hits[0].distance, 1.5);
    EXPECT_EQ(hits[1].collider, &far);
}

TEST_F(PhysicsTest, APressStaysWithTheTopmostColliderUntilTheLift) {
    const auto& camera = CreateObject("Camera").AddComponent<Camera>();
    const auto& below = Box("Below", {0, 0}, 1).object().AddComponent<Witness>();
    const auto& above = Box("Above", {0, 0}, 2).object().AddComponent<Witness>();
    // Drawn over both others, but its layer takes no part in presses, so it must not swallow this
    // one.
    Box("Zone", {0, 0}, 3).object().layer = Physics::IgnoreRaycastLayer;

    TheInput().Press(camera.WorldToScreenPoint({0, 0}));
    // Press and lift are both queued before the first step and are still heard one after the
    // other. The lift happens outside the box, yet it goes to the collider that took the press.
    TheInput().Release(camera.WorldToScreenPoint({3, 3}));
    Step(5);
    EXPECT_THAT(above.heard, ElementsAre("press", "drag", "release"));
    EXPECT_THAT(below.heard, IsEmpty());
}

TEST_F(PhysicsTest, ATriggerHearsOfABodyThatPassesThrough) {
    auto& zone = Box("Zone", {0, 0});
    zone.isTrigger = true;
    zone.SetSize({4, 4});
    const auto& witness = zone.object().AddComponent<Witness>();
    Object& ball = Make(R"({"name": "Ball", "position": [5, 0], "components": [{"type": "CircleCollider"}]})");
    auto& body = ball.AddComponent<KinematicBody>();

    // The zone spans -2 to 2 and the ball has a radius of about 0.5. At 2.4 its edge is at 1.9 and
    // it enters; at 0 it is still inside and nothing new is heard; at -2.6 its edge is at -2.1 and
    // it has left; the last move enters again.
    for (const float x : {2.4F, 0.0F, -2.6F, 0.0F}) {
        body.MovePosition({x, 0});
        Step(3);
    }
    // Destroyed while inside the zone, the ball raises no exit, so the list ends with an enter.
    ball.Destroy();
    Step(3);
    EXPECT_THAT(witness.heard, ElementsAre("enter Ball", "exit Ball", "enter Ball"));
}

}  // namespace
}  // namespace engine
