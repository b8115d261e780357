// The two meanings that a record's `size` can have.
#pragma once

#include "core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

constexpr bool IsPositive(Vec2 size) { return size.x > 0 && size.y > 0; }

/// Whether an authored vector was left at (0, 0).
constexpr bool IsUnset(Vec2 size) { return size.x * size.x + size.y * size.y < 1e-10F; }

/// `size` is a scale factor. The scale is 1 unless the renderer shows a sprite and both components are above 0.
inline void ApplySpriteScale(engine::Transform& transform, const engine::SpriteRenderer* renderer, Vec2 size) {
    const bool applies = renderer != nullptr && renderer->sprite && IsPositive(size);
    transform.SetLocalScale(applies ? Vec3(size, 1) : Vec3(1));
}

/// `size` is how large `sprite` shows, in world units. Without a size or a sprite, the scale stays.
inline void ApplyDisplaySize(engine::Transform& transform, const engine::SpriteRef& sprite, Vec2 size) {
    if (!IsUnset(size) && sprite && IsPositive(sprite->size())) {
        transform.SetLocalScale(Vec3(size / sprite->size(), 1));
    }
}

}  // namespace game
