// The record of the scratch-card game.
#pragma once

#include "core/Engine.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace game {

class AuthoringProblems;

struct LVBongDaConfig {
    engine::SpriteRef shoeBackground;  ///< Under the mud.
    engine::SpriteRef mudSprite;       ///< A picture with transparency.
    engine::SpriteRef brushSprite;     ///< Without it, no brush.
    Vec2 mudPosition{0};
    Vec2 mudSize{0};  ///< A scale factor.
    int mudSortOrder = 1;
    Vec2 brushPosition{0};
    Vec2 brushSize{0};  ///< A scale factor.
    int brushSortOrder = 2;
    int brushRadius = 40;                  ///< In texels of the mud.
    engine::TemplateRef scratchVFXPrefab;  ///< Plays while mud comes off.
    Vec2 vfxOffset{0};                     ///< Not used.
    float completionThreshold = 0.75F;     ///< The share of the mud that, once cleared, takes the rest away.

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
