/*
 * Lists the hat drop's settings by name for the engine and checks that every item can be shown and
 * placed. A hat adds its own fields after those of its base, MiniGamePicture.
 */
#include "minigames/hat_drop/HatDropConfig.h"

#include <algorithm>

#include "minigames/common/AuthoringProblems.h"
#include "minigames/common/Catching.h"

namespace game {

void HatSlotData::Describe(engine::Fields& fields) {
    MiniGamePicture::Describe(fields);
    fields("hatID", hatID);
    fields("dropRadius", dropRadius);
    fields("dropCenter", dropCenter);
    fields("dropAnimStartPos", dropAnimStartPos);
    fields("dropAnimStartZ", dropAnimStartZ);
    fields("dropAnimEndPos", dropAnimEndPos);
    fields("dropAnimEndZ", dropAnimEndZ);
}

void HatItemData::Describe(engine::Fields& fields) {
    fields("itemID", itemID);
    fields("sprite", sprite);
    fields("size", size);
    fields("sortOrder", sortOrder);
}

void HatDropConfig::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("itemSpawnPosition", itemSpawnPosition);
    fields("floorY", floorY);
    fields("fallSpeed", fallSpeed);
    fields("bounceFactor", bounceFactor);
    fields("respawnDelay", respawnDelay);
    fields("hatSlots", hatSlots);
    fields("items", items);
    fields("completionObjects", completionObjects);
    fields("completionFadeDuration", completionFadeDuration);
    fields("dropAnimSpeed", dropAnimSpeed);
}

void HatDropConfig::Check(AuthoringProblems& problems) const {
    problems.Require(!items.empty(), "hatDrop has no items");
    // HandleDropped in HatDropController compares the id of the hat that was hit with the item's
    // id, so two hats with one id would both accept the same item. Several items may share a hat,
    // and that is not reported.
    for (const int id : RepeatedIds(hatSlots, &HatSlotData::hatID)) {
        problems.Require(false, "hatDrop: several hats have the id {}", id);
    }
    for (const HatItemData& item : items) {
        problems.Require(item.sprite != nullptr, "hatDrop: item {} has no sprite, so it cannot be grabbed",
                         item.itemID);
        // An item without a hat would hold the game up for good, since each wrong hat brings the
        // same item in again. With hats 1 and 2, an item with id 3 counts 0 matches and is
        // reported.
        problems.Require(std::ranges::count(hatSlots, item.itemID, &HatSlotData::hatID) > 0,
                         "hatDrop: no hat accepts the item {}", item.itemID);
    }
}

}  // namespace game
