#pragma once

#include "core/Engine.h"

namespace game {

/// A screen point as the main camera sees it; the origin when there is no main camera.
Vec2 ScreenToWorld(Vec2 screenPoint);

/// Where the finger is, or last was, in the world.
Vec2 PointerWorldPosition();

/// A finger's hold on an object. It remembers where the object was taken, so that it does not jump under the finger.
class Grip {
public:
    void Take(const engine::Transform& held, Vec2 finger) {
        _dragOffset = Vec2(held.position()) - finger;
        _isDragging = true;
    }

    void Release() { _isDragging = false; }
    [[nodiscard]] bool IsHolding() const { return _isDragging; }

    /// Where the object belongs with the finger at that point.
    [[nodiscard]] Vec2 TargetFor(Vec2 finger) const { return finger + _dragOffset; }

private:
    Vec2 _dragOffset{0};
    bool _isDragging = false;
};

}  // namespace game
