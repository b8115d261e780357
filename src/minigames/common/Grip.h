#pragma once

#include "core/Engine.h"

namespace game {

/// A screen point as the main camera sees it; the origin when there is no main camera.
Vec2 ScreenToWorld(Vec2 screenPoint);

/// Where the finger is, or last was, in the world.
Vec2 PointerWorldPosition();

/// A finger's hold on an object. It remembers where the object was taken, so that it does not jump under the finger,
/// and keeps it within the play area of the scene, if it has one, where a finger can always take it again.
class Grip {
public:
    /// What the object covers (its collider, else its picture) is measured here, for the whole drag.
    void Take(const engine::Transform& held, Vec2 finger);

    void Release() { _isDragging = false; }
    [[nodiscard]] bool IsHolding() const { return _isDragging; }

    /// Where the object belongs with the finger at that point.
    [[nodiscard]] Vec2 TargetFor(Vec2 finger) const;

private:
    Vec2 _dragOffset{0};
    engine::Rect _reach;  ///< What the object covers, less its position.
    bool _isDragging = false;
};

}  // namespace game
