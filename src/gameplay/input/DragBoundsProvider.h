#pragma once

#include "core/Engine.h"

namespace engine {
class BoxCollider;
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

/// Knows the part of the world that lies under the gameplay area of the screen, and keeps dragged pieces within it.
class DragBoundsProvider : public engine::Component {
public:
    /// The enabled one, if any.
    static DragBoundsProvider* Instance() { return PerWorld<Ref<DragBoundsProvider>>().get(); }

    void Describe(engine::Fields& fields) override;

    const engine::Rect& GetBounds();

    /// The nearest position at which `box` stays within the area.
    Vec3 ClampPosition(Vec3 worldPos, const engine::BoxCollider* box);

    /// The same for whatever covers `reach` around its position, in world units (its bounds less its position).
    Vec3 ClampPosition(Vec3 worldPos, const engine::Rect& reach);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override;

private:
    void RebuildBounds();

    Ref<engine::RectTransform> _gameplayAreaRect;
    Ref<engine::Camera> _cam;

    // In world units.
    float _paddingLeft = 0;
    float _paddingRight = 0;
    float _paddingTop = 0;
    float _paddingBottom = 0;

    engine::Rect _bounds;
    bool _dirty = true;
    Vec2 _cachedScreenSize{0};
};

}  // namespace game
