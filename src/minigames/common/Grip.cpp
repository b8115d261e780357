#include "minigames/common/Grip.h"

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"

namespace game {

Vec2 ScreenToWorld(Vec2 screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->ScreenToWorldPoint(screenPoint) : Vec2(0);
}

Vec2 PointerWorldPosition() { return ScreenToWorld(engine::TheInput().pointerPosition()); }

}  // namespace game
