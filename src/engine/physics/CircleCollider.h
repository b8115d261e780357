#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A circle, which stays round and grows with the larger of its object's scales. Unless told, it is as wide as the
/// longer side of the sprite that was beside it when it was created, else 1 wide.
class CircleCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    /// In the object's own units.
    [[nodiscard]] float radius() const;
    void SetRadius(float radius) { _radius = radius; }

protected:
    void OnCreated() override { _radius = radius(); }
    [[nodiscard]] Vec2 Stretch() const override { return Vec2(radius()); }
    [[nodiscard]] Shape Build(const Affine& toWorld) const override;

private:
    std::optional<float> _radius;
};

}  // namespace engine
