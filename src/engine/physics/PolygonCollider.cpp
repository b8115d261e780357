/*
 * Supplies the collider's paths: its own once they are set, otherwise the outline of the sprite
 * beside it.
 */
#include "engine/physics/PolygonCollider.h"

#include "engine/render/Sprite.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<PolygonCollider>("PolygonCollider");

}  // namespace

void PolygonCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("paths", _paths);
}

void PolygonCollider::SetPaths(Outline paths) {
    _paths = std::move(paths);
    Invalidate();
}

const Outline& PolygonCollider::paths() const {
    // Static, because the function returns a reference, which must outlive the call.
    static const Outline none;
    if (_paths) {
        return *_paths;
    }
    const Sprite* sprite = SpriteBeside();
    return sprite != nullptr ? sprite->outline() : none;
}

}  // namespace engine
