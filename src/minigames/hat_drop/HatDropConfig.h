// The records of the hat drop: hats, the items that belong in them, and the pictures that come at the end.
#pragma once

#include <vector>

#include "minigames/common/MiniGameEntries.h"
#include "minigames/common/Sliding.h"

namespace game {

class AuthoringProblems;

struct HatSlotData : MiniGamePicture {
    int hatID = 0;  ///< The id that an item must carry to belong here.
    float dropRadius = 0.8F;
    Vec2 dropCenter{0};  ///< (0, 0) catches around the hat's position.
    // The movement into the hat, from A to B, where the item vanishes.
    Vec2 dropAnimStartPos{0};
    float dropAnimStartZ = 0;
    Vec2 dropAnimEndPos{0};
    float dropAnimEndZ = 0;

    HatSlotData() : MiniGamePicture(5) {}

    void Describe(engine::Fields& fields);
};

struct HatItemData {
    int itemID = 0;
    engine::SpriteRef sprite;
    Vec2 size{0};        ///< A scale factor.
    int sortOrder = 10;  ///< While it falls and is dragged.

    void Describe(engine::Fields& fields);
};

using HatCompletionObjectData = SlidingPicture;

struct HatDropConfig {
    std::vector<MiniGameSpriteEntry> backgrounds;  ///< Their rotation is not applied.
    Vec2 itemSpawnPosition{0, 8};
    float floorY = -4;
    float fallSpeed = 8;         ///< Downward acceleration, in units a second squared.
    float bounceFactor = 0.35F;  ///< The share of the landing speed that comes back.
    float respawnDelay = 0.5F;   ///< Before each item, the first too.
    std::vector<HatSlotData> hatSlots;
    std::vector<HatItemData> items;  ///< In the order in which they drop.
    std::vector<HatCompletionObjectData> completionObjects;
    float completionFadeDuration = 0.6F;
    float dropAnimSpeed = 6;  ///< Units a second; 0 or less skips the movement.

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
