#pragma once

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace engine {
class BoxCollider;
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Keeps the box collider of its object the size of the object's sprite, so that a click on an in-scene ad hits the
/// ad and nothing around it.
class SpriteColliderFitter : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Fit();

protected:
    void OnCreated() override;
    void OnEnabled() override { Fit(); }
    void OnLateUpdate() override;

private:
    float _depth = 0.2F;  ///< The box's depth, for a world with one; these boxes are flat.
    Ref<engine::SpriteRenderer> _sr;
    Ref<engine::BoxCollider> _box;
    engine::SpriteRef _lastSprite;  ///< Held, so that a new sprite is never taken for a freed one at its address.
};

}  // namespace game
