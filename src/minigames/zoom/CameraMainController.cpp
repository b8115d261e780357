/*
 * Keeps one main camera controller per world: the first one created registers itself, and a later
 * one destroys its own object while the first is still registered.
 */
#include "minigames/zoom/CameraMainController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<CameraMainController>("CameraMainController");

}  // namespace

CameraMainController* CameraMainController::Instance() { return PerWorld<Registry>().instance.get(); }

void CameraMainController::OnCreated() {
    Ref<CameraMainController>& instance = PerWorld<Registry>().instance;
    if (instance && instance.get() != this) {
        object().Destroy();
    } else {
        instance = this;
    }
}

}  // namespace game
