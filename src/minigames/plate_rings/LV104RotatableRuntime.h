#pragma once

#include "core/Engine.h"
#include "engine/physics/ColliderHandlers.h"

namespace game {

/// Turns its object about its own centre as the finger goes round it, from a press on its collider.
class LV104RotatableRuntime : public engine::Component, public engine::PressHandler {
public:
    /// Of the finger around the object's position, in degrees.
    [[nodiscard]] float GetAngleFromMouse() const;

    [[nodiscard]] bool IsTurning() const { return _isDragging; }

    void OnPress() override;
    void OnPressDrag() override;
    void OnPressRelease() override { _isDragging = false; }

protected:
    void OnDisabled() override { _isDragging = false; }

private:
    bool _isDragging = false;
    float _lastAngle = 0;
};

}  // namespace game
