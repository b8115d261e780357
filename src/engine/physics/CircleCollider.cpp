/*
 * Supplies the collider base with a circle whose radius is told or taken from the sprite beside
 * it.
 */
#include "engine/physics/CircleCollider.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<CircleCollider>("CircleCollider");

}  // namespace

void CircleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", _radius);
}

float CircleCollider::radius() const {
    if (_radius) {
        return *_radius;
    }
    const Sprite* sprite = SpriteBeside();
    const Vec2 size = sprite != nullptr ? sprite->size() : Vec2(1);
    // A sprite of 4 by 2 gives 2; no sprite gives 0.5.
    return std::max(size.x, size.y) / 2;
}

Shape CircleCollider::Build(const Affine& toWorld) const {
    // The radius is already in both axes: 2 under scales of 3 and 1 gives lengths 6 and 2, so 6.
    return Shape::Circle(toWorld.origin, std::max(glm::length(toWorld.x), glm::length(toWorld.y)));
}

}  // namespace engine
