/*
 * Works out a collider's world shape on demand, and adds it to or removes it from the physics as
 * it is switched on and off.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"

namespace engine {

void Collider::Describe(Fields& fields) {
    fields("offset", offset);
    fields("isTrigger", isTrigger);
}

const Shape& Collider::shape() const {
    // Stretched first, then offset, then placed, so the offset is not multiplied by the stretch.
    const Affine toWorld = transform().LocalToWorld() * Affine::From(offset, 0, Stretch());
    // The offset and the stretch are part of `toWorld`, so a change in either also rebuilds the
    // shape.
    if (!_builtFor || _builtFor->origin != toWorld.origin || _builtFor->x != toWorld.x || _builtFor->y != toWorld.y) {
        _shape = Build(toWorld);
        _builtFor = toWorld;
    }
    return _shape;
}

void Collider::OnEnabled() { ThePhysics().Add(*this); }

void Collider::OnDisabled() { ThePhysics().Remove(*this); }

const Sprite* Collider::SpriteBeside() const {
    const auto* renderer = object().GetComponent<SpriteRenderer>();
    return renderer != nullptr ? renderer->sprite.get() : nullptr;
}

}  // namespace engine
