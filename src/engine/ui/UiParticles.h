#pragma once

#include "engine/ui/Graphic.h"

namespace engine {

/// Shows, on a canvas, the particles of the `ParticleEmitter` on its object. It lets touches through.
class UiParticles : public Graphic {
public:
    UiParticles() { raycastTarget = false; }

    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;
};

}  // namespace engine
