// The record of the magic wand: the wand, the hand that shows the count of each burst of taps, and its effect.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "minigames/common/MiniGameEntries.h"

namespace game {

class AuthoringProblems;

struct LV79Config {
    std::vector<MiniGameSpriteEntry> backgrounds;
    std::vector<MiniGameSpriteEntry> fixedObjects;

    engine::SpriteRef wandSprite;
    Vec2 wandPosition{0};
    float wandPositionZ = 0;
    Vec2 wandSize{0};          ///< A scale factor.
    Vec2 wandColliderSize{0};  ///< In the wand's own units; (0, 0) takes the sprite's size.
    int wandSortOrder = 10;
    float wandRotationA = -19;         ///< Degrees at rest.
    float wandRotationB = 25.42F;      ///< Degrees at the far end of a swing.
    float wandRotateDuration = 0.25F;  ///< One swing, there and back.

    Vec2 handPositionA{0};  ///< Out of sight, where each slide in starts.
    Vec2 handPositionB{0};  ///< Shown.
    float handPositionZ = 0;
    Vec2 handSize{0};
    int handSortOrder = 15;
    float handSlideDuration = 0.35F;
    std::vector<engine::SpriteRef> fingerSprites;  ///< By count of taps from one; beyond the list, the last.

    engine::TemplateRef vfxPrefab;
    Vec2 vfxPosition{0};
    float vfxPositionZ = 0;
    int vfxSortOrder = 20;

    float tapBatchDelay = 0.5F;  ///< The quiet after the last tap that closes a burst.

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
