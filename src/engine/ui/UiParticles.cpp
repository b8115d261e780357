/*
 * Draws the emitter on the same object, looked up at each draw, scaled from world to canvas units;
 * without one, nothing appears.
 */
#include "engine/ui/UiParticles.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<UiParticles>("UiParticles");

}  // namespace

void UiParticles::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    if (const auto* emitter = object().GetComponent<ParticleEmitter>()) {
        emitter->Draw(list, toScreen, CanvasUnitsPerWorldUnit, tint);
    }
}

}  // namespace engine
