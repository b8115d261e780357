#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace engine {

/// An orthographic view of the world that fills the game area of the screen, centred on its object. Of those that are
/// active and enabled, the one with the greatest `depth` is seen, and among equals the newest.
class Camera : public Component {
public:
    /// The first enabled camera on an active object tagged "MainCamera"; none when there is none.
    static Camera* Main();

    /// The camera that the player sees through, if any.
    static Camera* Showing();

    void Describe(Fields& fields) override;

    float orthographicSize = 9.6F;  ///< Half the view's height, in world units.
    Color backgroundColor{0, 0, 0, 1};
    float depth = 0;
    LayerMask cullingMask = LayerMask::Everything();

    /// Width over height, of the game area.
    [[nodiscard]] static float aspect();

    /// The box around what it sees of the world.
    [[nodiscard]] Rect view() const;

    [[nodiscard]] Affine WorldToScreen() const;
    [[nodiscard]] Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreen().Point(world); }
    [[nodiscard]] Vec2 ScreenToWorldPoint(Vec2 screen) const { return ScreenToWorld().Point(screen); }

private:
    [[nodiscard]] Affine ScreenToWorld() const;
};

}  // namespace engine
