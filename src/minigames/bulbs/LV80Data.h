// The records of the bulbs game. They live inside `LV80Data`, which holds nothing else.
#pragma once

#include <optional>
#include <vector>

#include "core/Engine.h"
#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"

namespace game {

class AuthoringProblems;

struct LV80Data {
    /// Sizes here are display sizes in world units, not scale factors.
    struct LV80BulbData {
        Vec2 position{0};
        float positionZ = 0;
        Vec2 size{0};
        int sortOrder = 5;
        float tapRadius = 0.6F;  ///< In the bulb's own units.
        engine::SpriteRef offSprite;
        engine::SpriteRef onSprite;
        engine::SpriteRef numberSprite;  ///< Fades in when the bulb is lit.
        Vec2 numberPosition{0};
        float numberPositionZ = 0;
        Vec2 numberSize{0};
        int numberSortOrder = 8;
        float numberFadeDuration = 0.5F;

        void Describe(engine::Fields& fields);
    };

    /// Angles about the view axis, in degrees, within the arrow's parent.
    struct ArrowRotation {
        float from = 0;
        float to = 0;

        void Describe(engine::Fields& fields);
    };

    struct LV80Config {
        engine::SpriteRef backgroundSprite;
        Vec2 backgroundPosition{0};
        float backgroundPositionZ = 0;
        Vec2 backgroundSize{0};
        int backgroundSortOrder = 0;
        Vec2 arrowPosition{0};
        float arrowPositionZ = 0;
        Vec2 arrowSize{0};
        int arrowSortOrder = 10;
        engine::SpriteRef arrowSprite;
        /// Entry i turns the arrow once bulb i is lit. Left out, the arrow never turns.
        std::optional<std::vector<ArrowRotation>> arrowRotations;
        float arrowRotateDuration = 0.3F;
        std::vector<LV80BulbData> bulbs;  ///< In the order in which they must be tapped.
        float completionDelay = 1;

        void Describe(engine::Fields& fields);
        void Check(AuthoringProblems& problems) const;
    };
};

}  // namespace game
