// The records of the snap-then-turn game: pieces that each click into their own place, then rings that turn. All
// positions are world points.
#pragma once

#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

class AuthoringProblems;

struct LV104BackgroundData {
    engine::SpriteRef sprite;
    Vec2 position{0};
    Vec2 size{0};  ///< A display size in world units; (0, 0) keeps the sprite's own.
    int sortOrder = 0;

    void Describe(engine::Fields& fields);
};

struct LV104DraggableData {
    int snapID = 0;  ///< One for each piece.
    Vec2 startPosition{0};
    engine::SpriteRef sprite;
    int sortOrder = 5;
    float snapRadius = 0.5F;
    Vec2 snapPosition{0};
    bool hideWhenAllSnapped = true;  ///< Otherwise it stays, and turns like the rings.

    void Describe(engine::Fields& fields);
};

struct LV104RotatableData {
    Vec2 position{0};
    engine::SpriteRef sprite;
    int sortOrder = 10;
    Vec2 size{0};               ///< As the background's.
    float initialRotation = 0;  ///< Degrees, counter-clockwise.

    void Describe(engine::Fields& fields);
};

struct LV104Config {
    LV104BackgroundData background;
    std::vector<LV104DraggableData> draggableItems;
    std::vector<LV104RotatableData> rotatableObjects;

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
