/*
 * Lists the magic wand's settings by name for the engine and reports two that the game needs to be
 * visible: the wand's sprite and the finger pictures.
 */
#include "minigames/magic_wand/LV79Config.h"

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LV79Config::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("fixedObjects", fixedObjects);
    fields("wandSprite", wandSprite);
    fields("wandPosition", wandPosition);
    fields("wandPositionZ", wandPositionZ);
    fields("wandSize", wandSize);
    fields("wandColliderSize", wandColliderSize);
    fields("wandSortOrder", wandSortOrder);
    fields("wandRotationA", wandRotationA);
    fields("wandRotationB", wandRotationB);
    fields("wandRotateDuration", wandRotateDuration);
    fields("handPositionA", handPositionA);
    fields("handPositionB", handPositionB);
    fields("handPositionZ", handPositionZ);
    fields("handSize", handSize);
    fields("handSortOrder", handSortOrder);
    fields("handSlideDuration", handSlideDuration);
    fields("fingerSprites", fingerSprites);
    fields("vfxPrefab", vfxPrefab);
    fields("vfxPosition", vfxPosition);
    fields("vfxPositionZ", vfxPositionZ);
    fields("vfxSortOrder", vfxSortOrder);
    fields("tapBatchDelay", tapBatchDelay);
}

void LV79Config::Check(AuthoringProblems& problems) const {
    // BuildWand also takes the size of the tap area from this sprite when wandColliderSize is (0,
    // 0).
    problems.Require(wandSprite != nullptr, "lv79: the wand has no sprite");
    // With an empty list GetFingerSprite returns null and SetHandSprite ignores it, so the hand
    // would still slide in and out, but without a picture.
    problems.Require(!fingerSprites.empty(), "lv79: without fingerSprites the hand never shows");
}

}  // namespace game
