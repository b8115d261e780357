/*
 * Turns an object by the change in the finger's angle around its centre from one drag event to the
 * next.
 */
#include "minigames/plate_rings/LV104RotatableRuntime.h"

#include "minigames/common/Grip.h"

namespace game {
namespace {

/// From `from` to `to` the short way round, in (-180, 180].
float ShortestTurn(float from, float to) {
    // From 170 to -170 degrees the difference is -340, which becomes 20, so the object turns on by
    // 20 instead of almost all the way back. The other way round, 340 becomes -20.
    float step = std::fmod(to - from, 360.0F);
    if (step < 0) {
        step += 360;
    }
    return step > 180 ? step - 360 : step;
}

}  // namespace

float LV104RotatableRuntime::GetAngleFromMouse() const {
    const Vec2 offset = PointerWorldPosition() - Vec2(transform().position());
    return glm::degrees(std::atan2(offset.y, offset.x));
}

void LV104RotatableRuntime::OnPress() {
    _isDragging = true;
    // Turning is measured from the place of the press, so the object does not jump to the finger.
    _lastAngle = GetAngleFromMouse();
}

void LV104RotatableRuntime::OnPressDrag() {
    if (!_isDragging) {
        return;
    }
    const float angle = GetAngleFromMouse();
    transform().SetRotation(transform().rotation() + ShortestTurn(_lastAngle, angle));
    _lastAngle = angle;
}

}  // namespace game
