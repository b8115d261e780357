/*
 * Plays two mini-games from templates written into the test's own content, and checks what a tap
 * switches on and off. The stable template pairs a stall seen by the main camera with a close-up
 * camera and a back area, so taps at one point lead in and out again. The fixture puts a camera
 * controller on the world's camera, which lies outside the level and therefore has to be handed
 * back when a level ends. The greenhouse test builds its own template and needs none of the
 * stable.
 */
#include "engine/physics/Collider.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/MiniGameTest.h"
#include "minigames/greenhouse/Level113_MiniGame.h"
#include "minigames/zoom/CameraMainController.h"
#include "minigames/zoom/Level114_MiniGame.h"

namespace game {
namespace {

using engine::FindObject;

/// A stall to look into at (3, 2), and in the close-up a way back that covers the stall too.
class ZoomTest : public test::MiniGameTest {
protected:
    // Both files have to be written before a test calls Start, because the level refers to them by
    // name.
    ZoomTest() {
        camera->object().AddComponent<CameraMainController>();
        content.Write("horse.skeleton.json", R"({"bones": [{"name": "root"}], "slots": [],
            "skins": {"default": {}}, "animations": {"Idle": {"duration": 1}}})");
        // The boxes overlap on purpose. The stall spans x 2 to 4 and y 1 to 3, the back area x -1
        // to 7 and y -3 to 5, so a tap at (3, 2) lies in both and the enabled state of the
        // colliders decides what it does.
        content.Write("stable.template.json", R"({"components": [{"type": "Level114_MiniGame",
            "levelCamera": "@CloseUp", "zoomInColliders": ["@Back"], "zoomOutColliders": ["@Stall"],
            "zoomInObjects": ["@Inside"], "zoomOutObjects": ["@Outside"], "horseSpine": "@Horse",
            "boxLM": ["Box"], "backLM": ["Back"]}],
          "children": [
            {"name": "CloseUp", "tag": "MainCamera", "position": [0, 0, -10],
             "components": [{"type": "Camera", "orthographicSize": 4}]},
            {"name": "Stall", "layer": "Box", "position": [3, 2], "components": [{"type": "BoxCollider", "size": [2, 2]}]},
            {"name": "Back", "layer": "Back", "position": [3, 1], "components": [{"type": "BoxCollider", "size": [8, 8]}]},
            {"name": "Inside", "children": [{"name": "Horse",
             "components": [{"type": "WorldSkeleton", "skeleton": "horse.skeleton.json"}]}]},
            {"name": "Outside"}]})");
    }

    // Gives the level 0.8 seconds to get going before the first tap. The reference points at a
    // component of the running level, so it must not be used after another Start.
    Level114_MiniGame& StartStable() {
        Start(R"({"gameType": "LV114", "lvl114_MiniGame": "stable.template.json"})");
        Wait(0.8);
        return *engine::FindComponent<Level114_MiniGame>();
    }

    void TapAt(Vec2 point) {
        Press(point);
        Release(point);
    }

    [[nodiscard]] bool MainCameraOn() const { return camera->object().activeSelf(); }
};

// The same point is tapped twice, so the different outcomes come from the state of the zoom and
// not from the place.
TEST_F(ZoomTest, ATapOnABoxLooksIntoItAndATapOnTheBackAreaReturns) {
    const Level114_MiniGame& game = StartStable();
    EXPECT_FALSE(game.levelCamera->object().activeSelf());
    // With the back area still off, the first tap can reach nothing but the stall.
    EXPECT_FALSE(game.zoomInColliders[0]->enabled());
    EXPECT_FALSE(Shows("Inside"));

    TapAt({3, 2});
    EXPECT_FALSE(MainCameraOn());
    ASSERT_EQ(engine::Camera::Main(), game.levelCamera.get());
    // The close-up moves from y 0 to 0.93 below the stall's centre: 2 - 0.93 = 1.07. Its z has to
    // keep the template's -10.
    EXPECT_NEAR(game.levelCamera->transform().position().y, 2 - 0.93F, 1e-4);
    EXPECT_EQ(game.levelCamera->transform().position().z, -10);
    EXPECT_TRUE(Shows("Inside"));
    EXPECT_FALSE(Shows("Outside"));
    EXPECT_EQ(game.horseSpine->current()->name(), "Idle");

    // Taps now go through the close-up; the back area lies over the stall and wins.
    TapAt({3, 2});
    EXPECT_TRUE(MainCameraOn());
    EXPECT_FALSE(game.levelCamera->object().activeSelf());
    EXPECT_TRUE(Shows("Outside"));
    // Zooming out also stops the horse, so the animation runs only while the close-up shows it.
    EXPECT_EQ(game.horseSpine->current(), nullptr);
}

TEST_F(ZoomTest, ALevelThatEndsWhileZoomedInGivesTheMainCameraBack) {
    StartStable();
    TapAt({3, 2});
    ASSERT_FALSE(MainCameraOn());
    // The stable template serves again under the other game type, since what counts here is that
    // the first level goes away while its close-up is on.
    Start(R"({"gameType": "LV113", "lvl113_MiniGame": "stable.template.json"})");
    Step();
    EXPECT_TRUE(MainCameraOn());
}

// The fixture's constructor has already registered the first controller, so the newcomer has to
// give way and the instance stays on the world's camera.
TEST_F(ZoomTest, ASecondMainCameraMarkerRemovesItself) {
    engine::Object& other = engine::CreateObject("Other");
    other.AddComponent<CameraMainController>();
    Step();
    EXPECT_FALSE(Shows("Other"));
    EXPECT_EQ(&CameraMainController::Instance()->object(), &camera->object());
}

TEST_F(ZoomTest, TheGreenhouseCollidersWakeWithTheGameAndAnEventShowsTheLetters) {
    content.Write("greenhouse.template.json", R"({"components": [{"type": "Level113_MiniGame", "charsOj": "@Letters",
        "colliders": ["@Bee"]}], "children": [
          {"name": "Letters", "active": false},
          {"name": "Bee", "components": [{"type": "BoxCollider"}, {"type": "TapWithBox",
            "OnTapEvent": [{"target": "@Greenhouse", "method": "Step1Complete"}]}]}]})");
    // The outer template gives the root the name that the bee's event targets as @Greenhouse.
    content.Write("level.template.json", R"({"name": "Greenhouse", "include": "greenhouse.template.json"})");
    Start(R"({"gameType": "LV113", "lvl113_MiniGame": "level.template.json"})");
    const auto* bee = FindObject("Bee")->GetComponent<engine::Collider>();
    // Checked before any time passes, to show that the collider starts disabled although the
    // template does not say so.
    EXPECT_FALSE(bee->enabled());
    Wait(0.8);
    EXPECT_TRUE(bee->enabled());
    EXPECT_FALSE(Shows("Letters"));
    // The bee has no position in the template, so it sits at the origin.
    TapAt({0, 0});
    EXPECT_TRUE(Shows("Letters"));
}

}  // namespace
}  // namespace game
