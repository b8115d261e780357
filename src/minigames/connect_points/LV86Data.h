// The records of the connect-the-points game.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

class AuthoringProblems;

/// Home of the game's records.
struct LV86Data {
    struct LV86PointData {
        Vec2 position{0};          ///< In the world.
        engine::SpriteRef sprite;  ///< Shown once the drawing reaches this point in order; none keeps the last.

        void Describe(engine::Fields& fields);
    };

    struct LV86Config {
        engine::SpriteRef background;
        Vec2 backgroundPosition{0};
        int backgroundSortOrder = 0;
        Vec2 spritePosition{0};  ///< Where the picture that the drawing changes stands.
        int spriteSortOrder = 5;
        Vec2 spriteSize{0};                 ///< A scale factor, kept for every later picture.
        std::vector<LV86PointData> points;  ///< In the order in which they are to be joined.
        float snapRadius = 0.5F;            ///< World units, for starting at a point and for snapping to one.
        engine::SpriteRef lineSprite;       ///< Horizontal, stretched between two points.
        int lineSortOrder = 10;
        float lineThickness = 0.1F;           ///< World units.
        engine::SpriteRef pointMarkerSprite;  ///< None draws no markers.
        float pointMarkerSize = 0.3F;         ///< A uniform scale.
        int pointMarkerSortOrder = 8;

        void Describe(engine::Fields& fields);
        void Check(AuthoringProblems& problems) const;
    };
};

}  // namespace game
