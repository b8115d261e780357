#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;

/// Where an object stands within its parent. Objects turn about z only; z is depth (larger is farther) and adds up
/// unscaled. Setters that take a `Vec2` leave z as it is.
class Transform : public Referable {
public:
    explicit Transform(Object& object) : _object(object) {}

    [[nodiscard]] Object& object() const { return _object; }

    [[nodiscard]] Vec3 localPosition() const { return _position; }
    void SetLocalPosition(Vec3 position) { _position = position; }
    void SetLocalPosition(Vec2 position) { _position = Vec3(position, _position.z); }

    /// As it was set: not wrapped into one turn.
    [[nodiscard]] float localRotation() const { return _rotation; }
    void SetLocalRotation(float degrees) { _rotation = degrees; }

    [[nodiscard]] Vec3 localScale() const { return _scale; }
    void SetLocalScale(Vec3 scale) { _scale = scale; }
    void SetLocalScale(Vec2 scale) { _scale = Vec3(scale, _scale.z); }
    void SetLocalScale(float uniform) { _scale = Vec3(uniform); }

    [[nodiscard]] Vec3 position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position) { SetPosition(Vec3(position, this->position().z)); }

    /// From 0 up to 360.
    [[nodiscard]] float rotation() const;
    void SetRotation(float degrees);

    /// The product of the scales from the root down.
    [[nodiscard]] Vec3 worldScale() const;

    [[nodiscard]] Affine LocalToParent() const { return Affine::From(Vec2(_position), _rotation, Vec2(_scale)); }
    [[nodiscard]] Affine LocalToWorld() const;
    [[nodiscard]] Vec3 TransformPoint(Vec3 local) const;
    [[nodiscard]] Vec3 InverseTransformPoint(Vec3 world) const;

private:
    [[nodiscard]] const Transform* parent() const;

    Object& _object;
    Vec3 _position{0};
    Vec3 _scale{1};
    float _rotation = 0;
};

}  // namespace engine
