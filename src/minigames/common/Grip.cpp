#include "minigames/common/Grip.h"

#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "gameplay/input/DragBoundsProvider.h"

namespace game {
namespace {

/// Where a finger can take the object: its collider, else its picture, else its position alone.
engine::Rect ReachOf(const engine::Transform& held) {
    const engine::Object& object = held.object();
    const Vec2 position(held.position());
    engine::Rect covered{position, position};
    if (const auto* collider = object.GetComponent<engine::Collider>()) {
        covered = collider->bounds();
    } else if (const auto* renderer = object.GetComponent<engine::Renderer>()) {
        covered = renderer->bounds();
    }
    return {covered.min - position, covered.max - position};
}

}  // namespace

Vec2 ScreenToWorld(Vec2 screenPoint) {
    const engine::Camera* camera = engine::Camera::Main();
    return camera != nullptr ? camera->ScreenToWorldPoint(screenPoint) : Vec2(0);
}

Vec2 PointerWorldPosition() { return ScreenToWorld(engine::TheInput().pointerPosition()); }

void Grip::Take(const engine::Transform& held, Vec2 finger) {
    _dragOffset = Vec2(held.position()) - finger;
    _reach = ReachOf(held);
    _isDragging = true;
}

/// The puzzle's play area: a mini-game shares the screen with the same two bars.
Vec2 Grip::TargetFor(Vec2 finger) const {
    const Vec2 wanted = finger + _dragOffset;
    DragBoundsProvider* area = DragBoundsProvider::Instance();
    return area != nullptr ? Vec2(area->ClampPosition(Vec3(wanted, 0), _reach)) : wanted;
}

}  // namespace game
