/*
 * Switches a level between its main view and a close-up of a tapped box. HandleInput picks the
 * direction from the layer under the tap, and ZoomOut and ZoomInto then flip the main camera, the
 * level camera and the two sets of colliders and objects against each other. The first frame zooms
 * out, which puts all of these into a known state before play.
 */
#include "minigames/zoom/Level114_MiniGame.h"

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/common/Grip.h"
#include "minigames/zoom/CameraMainController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Level114_MiniGame>("Level114_MiniGame");

// Objects are switched active as a whole, while components such as colliders are only enabled or
// disabled and leave their object on. Empty entries are skipped.
template <class Switchable>
void SwitchAll(const std::vector<Ref<Switchable>>& all, bool isOn) {
    for (const Ref<Switchable>& each : all) {
        if (!each) {
            continue;
        }
        if constexpr (std::is_same_v<Switchable, engine::Object>) {
            each->SetActive(isOn);
        } else {
            each->SetEnabled(isOn);
        }
    }
}

}  // namespace

void Level114_MiniGame::Describe(engine::Fields& fields) {
    BaseMiniGame::Describe(fields);
    fields("levelCamera", levelCamera);
    fields("zoomInColliders", zoomInColliders);
    fields("zoomOutColliders", zoomOutColliders);
    fields("zoomInObjects", zoomInObjects);
    fields("zoomOutObjects", zoomOutObjects);
    fields("horseSpine", horseSpine);
    fields("boxLM", boxLM);
    fields("backLM", backLM);
}

void Level114_MiniGame::OnEnabled() { Listen(InputController::Instance().OnInput, &Level114_MiniGame::HandleInput); }

void Level114_MiniGame::HandleInput(const InputData& input) {
    if (input.Phase != InputPhase::TapDown || !TakesInput()) {
        return;
    }
    const Vec2 point = PointerWorldPosition();
    const engine::Physics& physics = engine::ThePhysics();
    // The back area is tested first, so where it overlaps a box the tap zooms out.
    if (physics.OverlapPoint(point, backLM) != nullptr) {
        ZoomOut();
    } else if (const engine::Collider* box = physics.OverlapPoint(point, boxLM)) {
        ZoomInto(Vec2(box->transform().position()));
    }
}

void Level114_MiniGame::ZoomOut() {
    SetStateInCollider(false);
    SetStateOutCollider(true);
    ShowMainCamera(true);
    if (levelCamera) {
        levelCamera->object().SetActive(false);
    }
}

void Level114_MiniGame::ZoomInto(Vec2 box) {
    ShowMainCamera(false);
    if (levelCamera) {
        levelCamera->object().SetActive(true);
        // The camera keeps its own depth and moves only in x and y: a box at (2, 3) puts it at (2,
        // 2.07).
        const float depth = levelCamera->transform().position().z;
        levelCamera->transform().SetPosition(Vec3(box.x, box.y - CloseUpDrop, depth));
    }
    SetStateInCollider(true);
    // The out set is written last here and in ZoomOut, so an entry listed in both sets follows the
    // out set.
    SetStateOutCollider(false);
}

void Level114_MiniGame::SetStateInCollider(bool isOn) {
    SwitchAll(zoomInColliders, isOn);
    SwitchAll(zoomInObjects, isOn);
    if (!horseSpine) {
        return;
    }
    if (isOn) {
        horseSpine->Play("Idle", true);
    } else {
        horseSpine->ClearTrack(0);
    }
}

void Level114_MiniGame::SetStateOutCollider(bool isOn) {
    SwitchAll(zoomOutColliders, isOn);
    SwitchAll(zoomOutObjects, isOn);
}

void Level114_MiniGame::Cleanup() {
    ShowMainCamera(true);
    BaseMiniGame::Cleanup();
}

void Level114_MiniGame::ShowMainCamera(bool show) {
    // Found through the registry rather than a search for active objects, which lets the camera be
    // switched back on while its object is off. Without a registered controller nothing happens.
    if (CameraMainController* main = CameraMainController::Instance()) {
        main->object().SetActive(show);
    }
}

}  // namespace game
