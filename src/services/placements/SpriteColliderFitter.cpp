/*
 * Fits a box collider to the sprite shown on the same object, on enabling and again whenever a
 * late update finds a different sprite.
 */
#include "services/placements/SpriteColliderFitter.h"

#include "engine/assets/Fields.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<SpriteColliderFitter>("SpriteColliderFitter");

}  // namespace

void SpriteColliderFitter::Describe(engine::Fields& fields) { fields("_depth", _depth); }

void SpriteColliderFitter::OnCreated() {
    _sr = object().GetComponent<engine::SpriteRenderer>();
    _box = object().GetComponent<engine::BoxCollider>();
}

void SpriteColliderFitter::OnLateUpdate() {
    if (_sr && _sr->sprite != _lastSprite) {
        Fit();
    }
}

void SpriteColliderFitter::Fit() {
    if (!_sr || !_box) {
        return;
    }
    // Recorded before the empty check, so a removed sprite is handled once and the box keeps its
    // last size.
    _lastSprite = _sr->sprite;
    if (!_lastSprite) {
        return;
    }
    const engine::Rect bounds = _lastSprite->bounds();
    _box->SetSize(bounds.max - bounds.min);
    // Bounds from (-1, 0) to (3, 2) give a size of (4, 2) and an offset of (1, 1).
    _box->offset = (bounds.min + bounds.max) / 2.0F;
}

}  // namespace game
