/*
 * Ties the settings of the special piece behaviours to their keys. MovableObjectData reads each
 * block as a nested value, and a hold block goes on through its zones to their decorations. The
 * functions only name the members and check no ranges of their own, so special values such as a
 * lensRadius of 0 pass through to play.
 */
#include "core/data/PieceBehaviourData.h"

namespace game {

void DisappearRevealData::Describe(engine::Fields& fields) {
    // LevelDataSO::CountDisappearingPieces counts the pieces that have this set and compares them
    // with the reveal sprites.
    fields("enabled", enabled);
    fields("disappearPosition", disappearPosition);
    fields("disappearPositionZ", disappearPositionZ);
    fields("disappearRadius", disappearRadius);
    fields("disappearFadeDuration", disappearFadeDuration);
    fields("fadeDelay", fadeDelay);
    fields("useFadeInPosition", useFadeInPosition);
    fields("fadeInPosition", fadeInPosition);
    fields("fadeInPositionZ", fadeInPositionZ);
    fields("moveToFadeInDuration", moveToFadeInDuration);
    fields("fadeInDuration", fadeInDuration);
    fields("spriteOnFadeIn", spriteOnFadeIn);
    fields("revealFadeDuration", revealFadeDuration);
}

void MultiDecorEntry::Describe(engine::Fields& fields) {
    // The look of the decoration comes from the base, whose Describe is hidden by this one and has
    // to be called by name.
    Appearance::Describe(fields);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("spawnSkeletonAfterFade", spawnSkeletonAfterFade);
    fields("afterFadeSkeletonConfig", afterFadeSkeletonConfig);
    fields("afterFadePosition", afterFadePosition);
    fields("afterFadePositionZ", afterFadePositionZ);
    fields("afterFadeSortOrder", afterFadeSortOrder);
    fields("afterFadeFadeInDuration", afterFadeFadeInDuration);
}

// The members isTriggered, isInZone and holdTimer are left out on purpose: they change during
// play, and a zone has to start with their defaults.
void MultiDecorTriggerZone::Describe(engine::Fields& fields) {
    fields("zoneID", zoneID);
    fields("triggerCenter", triggerCenter);
    fields("triggerRadius", triggerRadius);
    fields("holdDuration", holdDuration);
    fields("fadeInDuration", fadeInDuration);
    fields("decors", decors);
}

void MultiDecorOnHoldData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("fadeOutOnExit", fadeOutOnExit);
    fields("fadeOutDuration", fadeOutDuration);
    fields("zones", zones);
}

void BinocularDragData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("dragSpeed", dragSpeed);
    fields("inertia", inertia);
    fields("maxVelocity", maxVelocity);
    fields("lensCenter", lensCenter);
    fields("lensRadius", lensRadius);
    fields("autoClampFromSprite", autoClampFromSprite);
    fields("manualClampRange", manualClampRange);
}

void SwapMagnetData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    // The axis is an enum, written by a name from its EnumNames list, so a new axis needs an entry
    // there too.
    fields("swapAxis", swapAxis);
    fields("swapRadius", swapRadius);
    fields("snapDuration", snapDuration);
    fields("snapEase", snapEase);
}

void TapToLaunchData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("requiredTaps", requiredTaps);
    // The depth has a key of its own, since targetPosition holds only x and y.
    fields("targetPosition", targetPosition);
    fields("targetPositionZ", targetPositionZ);
    fields("moveDuration", moveDuration);
    fields("moveEase", moveEase);
}

void TapToChangeSpriteData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("altSprite", altSprite);
}

}  // namespace game
