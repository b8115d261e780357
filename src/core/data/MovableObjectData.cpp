/*
 * Chooses between a piece's normal placement and its large-screen override, and reads both from
 * the level's data. Each getter asks the override whether it applies, so callers pass the same
 * isLargeScreen to all of them to get values that belong together. No level offset is added here.
 * The file also splits the text that names a piece's decorations.
 */
#include "core/data/MovableObjectData.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace game {

void iPadMovableOverrideData::Describe(engine::Fields& fields) {
    // This Describe hides the inherited one, so without the explicit call the position, size and
    // other shared override keys would not be read.
    iPadOverrideData::Describe(fields);
    fields("targetSnapPos", targetSnapPos);
    fields("targetSnapPosZ", targetSnapPosZ);
}

// An override that applies is used as it stands: a position left at 0 means 0, not the normal
// position. The same holds for the depth, the target and the size.
Vec2 MovableObjectData::GetSpawnPosition(bool isLargeScreen) const {
    return iPad.Applies(isLargeScreen) ? iPad.position : spawnPosition;
}

float MovableObjectData::GetSpawnPositionZ(bool isLargeScreen) const {
    return iPad.Applies(isLargeScreen) ? iPad.positionZ : spawnPositionZ;
}

Vec2 MovableObjectData::GetTargetSnapPos(bool isLargeScreen) const {
    return iPad.Applies(isLargeScreen) ? iPad.targetSnapPos : targetSnapPos;
}

float MovableObjectData::GetTargetSnapPosZ(bool isLargeScreen) const {
    return iPad.Applies(isLargeScreen) ? iPad.targetSnapPosZ : targetSnapPosZ;
}

Vec2 MovableObjectData::GetSize(bool isLargeScreen) const { return iPad.Applies(isLargeScreen) ? iPad.size : size; }

// Unlike the other getters, this one hands the normal order to the override, which settles the
// result itself.
int MovableObjectData::GetSortOrder(bool isLargeScreen) const { return iPad.SortOrderOr(sortOrder, isLargeScreen); }

void MovableObjectData::Describe(engine::Fields& fields) {
    Appearance::Describe(fields);
    fields("spawnPosition", spawnPosition);
    fields("spawnPositionZ", spawnPositionZ);
    fields("rotationZ", rotationZ);
    fields("targetSnapPos", targetSnapPos);
    fields("targetSnapPosZ", targetSnapPosZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("snapThreshold", snapThreshold);
    fields("decorTriggerRadius", decorTriggerRadius);
    fields("decorSpriteID", decorSpriteID);
    fields("colliderScale", colliderScale);
    fields("customBoxOffset", customBoxOffset);
    fields("customBoxSize", customBoxSize);
    fields("colliderType", colliderType);
    fields("tapSound", tapSound);
    fields("customTapClip", customTapClip);
    fields("enableSnapZone", enableSnapZone);
    fields("followSprite", followSprite);
    fields("followOffset", followOffset);
    fields("conditionTargetPosition", conditionTargetPosition);
    fields("conditionPositionThreshold", conditionPositionThreshold);
    fields("targetRotationZ", targetRotationZ);
    fields("targetRotationZs", targetRotationZs);
    fields("conditionCheckMode", conditionCheckMode);
    fields("isFinalMoveable", isFinalMoveable);
    fields("conditionSwapSprite", conditionSwapSprite);
    fields("finalFadeInDuration", finalFadeInDuration);
    fields("iPad", iPad);
    fields("rotateOnly", rotateOnly);
    fields("tapRotate", tapRotate);
    fields("tapRotateDegrees", tapRotateDegrees);
    fields("disappearReveal", disappearReveal);
    fields("multiDecorOnHold", multiDecorOnHold);
    fields("binocularDrag", binocularDrag);
    fields("swapMagnet", swapMagnet);
    fields("tapToLaunch", tapToLaunch);
    fields("tapToChangeSprite", tapToChangeSprite);
}

std::vector<std::string> ParseDecorIDs(std::string_view raw) {
    // Makes an empty text give no entries, whatever Split returns for one.
    if (raw.empty()) {
        return {};
    }
    std::vector<std::string> ids = engine::text::Split(raw, ',');
    // Trimming in place keeps the count and order: "a, ,b" gives "a", an empty entry and "b".
    // LevelDataSO::GetDecorSprite answers null for the empty one.
    std::ranges::transform(ids, ids.begin(), engine::text::Trim);
    return ids;
}

}  // namespace game
