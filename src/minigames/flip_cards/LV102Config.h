// The records of the flip-card game.
#pragma once

#include <vector>

#include "minigames/common/MiniGameEntries.h"

namespace game {

class AuthoringProblems;

struct LV102CardEntry {
    engine::SpriteRef faceSprite;  ///< Cards that show the very same picture form a group.
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{0};  ///< In world units; (0, 0) keeps the picture's own.
    int sortOrder = 10;
    bool preRevealed = false;  ///< Face up from the start, for good.

    void Describe(engine::Fields& fields);
};

struct LV102Config {
    std::vector<MiniGameBackgroundEntry> backgrounds;  ///< Their `size` is in world units too.
    std::vector<MiniGameFixedEntry> fixedObjects;
    engine::SpriteRef backSprite;
    float flipDuration = 0.15F;  ///< Seconds for a whole turn of one card.
    std::vector<LV102CardEntry> cards;

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
