#pragma once

#include "engine/render/Renderer.h"

namespace engine {

/// Shows, in the world, the particles of the `ParticleEmitter` on its object.
class WorldParticles : public Renderer {
public:
    [[nodiscard]] Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) const override;

protected:
    [[nodiscard]] bool IsTransparent() const override;
};

}  // namespace engine
