#pragma once

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

/// The settings of a binocular view. Picture coordinates run from 0 to 1.
struct BinocularData {
    bool enabled = false;
    engine::TextureRef backgroundTexture;
    engine::SpriteRef binocularFrameSprite;
    float viewportScale = 0.35F;  ///< The visible fraction of the picture on each axis.
    Vec2 initialUVCenter{0.5F};
    float dragSensitivity = 500;   ///< Screen pixels to a unit of picture coordinates.
    float inertiaDamping = 0.85F;  ///< What is left of the speed after 1/60 s.
    float inertiaStopThreshold = 0.0001F;
    bool useElasticBoundary = true;
    float elasticStiffness = 12;  ///< The rate of springing back, per second.

    void Describe(engine::Fields& fields);
};

}  // namespace game
