/*
 * Works out world placement from the local values by going up the parents on each call. Nothing is
 * cached, so a change to an ancestor shows at once.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/Object.h"

namespace engine {

const Transform* Transform::parent() const {
    return _object.parent() != nullptr ? &_object.parent()->transform() : nullptr;
}

Vec3 Transform::position() const {
    Vec3 position = _position;
    // Example: local (1, 0, 3) under an unturned root at (10, 0, 5) with scale 2 gives x = 10 + 2
    // * 1 = 12, but z = 3 + 5 = 8.
    for (const Transform* above = parent(); above != nullptr; above = above->parent()) {
        position = Vec3(above->LocalToParent().Point(Vec2(position)), position.z + above->_position.z);
    }
    return position;
}

void Transform::SetPosition(Vec3 position) {
    _position = parent() != nullptr ? parent()->InverseTransformPoint(position) : position;
}

float Transform::rotation() const {
    const float degrees = Repeat(_rotation + (parent() != nullptr ? parent()->rotation() : 0), 360);
    // Wrapping a tiny negative sum can round to 360 itself, which the range leaves out.
    return degrees < 360 ? degrees : 0;
}

void Transform::SetRotation(float degrees) { _rotation = degrees - (parent() != nullptr ? parent()->rotation() : 0); }

Vec3 Transform::worldScale() const { return parent() != nullptr ? parent()->worldScale() * _scale : _scale; }

Affine Transform::LocalToWorld() const {
    return parent() != nullptr ? parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 Transform::TransformPoint(Vec3 local) const { return {LocalToWorld().Point(Vec2(local)), position().z + local.z}; }

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    return {LocalToWorld().Inverse().Point(Vec2(world)), world.z - position().z};
}

}  // namespace engine
