/*
 * Shows the particles of an emitter on the same object by handing it the matrices; it keeps no
 * particles itself.
 */
#include "engine/particles/WorldParticles.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<WorldParticles>("WorldParticles");

}  // namespace

Rect WorldParticles::bounds() const {
    const Affine toWorld = transform().LocalToWorld();
    const auto* emitter = object().GetComponent<ParticleEmitter>();
    // Unit 1, as the settings' lengths are taken directly as the object's own units.
    return emitter != nullptr ? emitter->Bounds(toWorld, 1) : toWorld.Bounds({});
}

void WorldParticles::Draw(DrawList& list, const Affine& worldToScreen) const {
    if (const auto* emitter = object().GetComponent<ParticleEmitter>()) {
        emitter->Draw(list, worldToScreen * transform().LocalToWorld(), 1, Color{});
    }
}

bool WorldParticles::IsTransparent() const {
    const auto* emitter = object().GetComponent<ParticleEmitter>();
    // True when there is nothing to draw; the particles' colours are not looked at.
    return emitter == nullptr || emitter->particles().empty();
}

}  // namespace engine
