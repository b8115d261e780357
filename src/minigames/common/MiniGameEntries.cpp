/*
 * Lists the fields of each record under their names for `engine::Fields`; a derived record calls
 * its base's Describe first, so shared fields are named in one place and a field added to a base
 * reaches the records built on it.
 */
#include "minigames/common/MiniGameEntries.h"

namespace game {

void MiniGamePlacement::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
}

void MiniGamePicture::Describe(engine::Fields& fields) {
    MiniGamePlacement::Describe(fields);
    fields("sprite", sprite);
}

// The calls chain down to MiniGamePlacement, so the placement fields come first, then `sprite`,
// then `rotationZ`.
void MiniGameSpriteEntry::Describe(engine::Fields& fields) {
    MiniGamePicture::Describe(fields);
    fields("rotationZ", rotationZ);
}

void MiniGameSkeletonEntry::Describe(engine::Fields& fields) {
    MiniGamePlacement::Describe(fields);
    fields("skeletonConfig", skeletonConfig);
    fields("animationName", animationName);
    fields("loop", loop);
    fields("displayDuration", displayDuration);
    fields("triggerNextStepAfterThis", triggerNextStepAfterThis);
}

void CutsceneData::Describe(engine::Fields& fields) {
    fields("delayBefore", delayBefore);
    fields("skeletons", skeletons);
    fields("defaultMixDuration", defaultMixDuration);
    fields("skeletonFadeIn", skeletonFadeIn);
    fields("skeletonFadeOut", skeletonFadeOut);
}

}  // namespace game
