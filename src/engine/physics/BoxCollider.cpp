/*
 * Describes a rectangle to the collider base as a centred unit square and a stretch.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<BoxCollider>("BoxCollider");

}  // namespace

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", _size);
}

Vec2 BoxCollider::size() const {
    if (_size) {
        return *_size;
    }
    const Sprite* sprite = SpriteBeside();
    return sprite != nullptr ? sprite->size() : Vec2(1);
}

Shape BoxCollider::Build(const Affine& toWorld) const {
    // `toWorld` already holds the stretch: a size of 2 by 3 takes the corner (0.5, 0.5) to (1,
    // 1.5) before offset and placement.
    return Shape::Polygon({{{-0.5F, -0.5F}, {0.5F, -0.5F}, {0.5F, 0.5F}, {-0.5F, 0.5F}}}, toWorld);
}

}  // namespace engine
