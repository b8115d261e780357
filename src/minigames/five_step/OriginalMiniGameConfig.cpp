/*
 * Describes the records of the five-step game to a field visitor and reports authored values that
 * would keep a step from working. The Describe methods nest: the top record passes on its steps
 * and cutscenes, and the steps pass on their lists of objects, flowers, slots and rounds. Check
 * covers rules that span several values, such as the match between flowers and slots. It leaves
 * the records unchanged and reports through the AuthoringProblems that it is given.
 */
#include "minigames/five_step/OriginalMiniGameConfig.h"

#include <algorithm>

#include "minigames/common/AuthoringProblems.h"

namespace game {

// The inherited members have to be passed on by hand: this Describe takes the place of the base's,
// and without the call they would be left out.
void Step1TapObject::Describe(engine::Fields& fields) {
    MiniGamePicture::Describe(fields);
    fields("particlePrefab", particlePrefab);
    fields("fadeDuration", fadeDuration);
}

void Step1Data::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("fixedObjects", fixedObjects);
    fields("tapObjects", tapObjects);
    fields("rewardSprite", rewardSprite);
    fields("rewardFadeEase", rewardFadeEase);
    fields("rewardFadeDuration", rewardFadeDuration);
}

void Step3FlowerData::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("flowerID", flowerID);
    fields("sprite", sprite);
    fields("spawnPosition", spawnPosition);
    fields("spawnPositionZ", spawnPositionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("colliderScale", colliderScale);
    fields("customBoxSize", customBoxSize);
    fields("customBoxOffset", customBoxOffset);
}

void Step3SlotData::Describe(engine::Fields& fields) {
    MiniGamePlacement::Describe(fields);
    fields("requiredFlowerID", requiredFlowerID);
    fields("slotSprite", slotSprite);
}

void Step3Data::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("fixedObjects", fixedObjects);
    fields("flowers", flowers);
    fields("slots", slots);
    fields("swapAxis", swapAxis);
    // Has no influence on when flowers swap: FlowerDraggable goes by overlapping boxes, not by a
    // distance.
    fields("swapThreshold", swapThreshold);
    fields("snapDuration", snapDuration);
    fields("snapEase", snapEase);
    fields("victoryFadeDuration", victoryFadeDuration);
    fields("victoryHideDelay", victoryHideDelay);
    fields("rewardSprite", rewardSprite);
    fields("rewardSpawnPosition", rewardSpawnPosition);
    fields("rewardSpawnPositionZ", rewardSpawnPositionZ);
    fields("rewardTargetPosition", rewardTargetPosition);
    fields("rewardTargetPositionZ", rewardTargetPositionZ);
    fields("rewardSize", rewardSize);
    fields("rewardSortOrder", rewardSortOrder);
    fields("rewardMoveDuration", rewardMoveDuration);
    fields("rewardMoveEase", rewardMoveEase);
}

void Step5ColliderEntry::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("rotation", rotation);
    fields("isCorrect", isCorrect);
    fields("animName", animName);
}

void Step5RoundData::Describe(engine::Fields& fields) {
    fields("skinName", skinName);
    fields("idleAnimName", idleAnimName);
    fields("colliders", colliders);
    fields("rewardSprite", rewardSprite);
    fields("rewardSpawnPosition", rewardSpawnPosition);
    fields("rewardSpawnPositionZ", rewardSpawnPositionZ);
    fields("rewardSize", rewardSize);
    fields("rewardSortOrder", rewardSortOrder);
}

void Step5Data::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("permanentFixedObjects", permanentFixedObjects);
    fields("skeletonEntry", skeletonEntry);
    fields("cutsceneAnimName", cutsceneAnimName);
    fields("rounds", rounds);
}

void OriginalMiniGameConfig::Describe(engine::Fields& fields) {
    fields("step1", step1);
    fields("step2Cutscene", step2Cutscene);
    fields("step3", step3);
    fields("step4Cutscene", step4Cutscene);
    fields("step5", step5);
}

void OriginalMiniGameConfig::Check(AuthoringProblems& problems) const {
    // The reward and the completion start from the last right tap, so with nothing to tap the
    // first step could not end.
    problems.Require(!step1.tapObjects.empty(), "step1 has nothing to tap");
    for (std::size_t i = 0; i < step1.tapObjects.size(); ++i) {
        // An object without a sprite is not spawned but still takes its turn in the order, so the
        // sequence could not get past it.
        problems.Require(step1.tapObjects[i].sprite != nullptr, "step1: tap object {} has no sprite", i);
    }
    // A flower skips itself when it looks for a partner, so a single one would have nothing to
    // swap with.
    problems.Require(step3.flowers.size() > 1, "step3 needs two flowers to swap");
    for (const Step3FlowerData& flower : step3.flowers) {
        // With slots for "a", "b" and "b", the flower "a" counts 1 and passes, "b" counts 2 and
        // fails the second rule, and "c" counts 0 and fails the first.
        const auto slots = std::ranges::count(step3.slots, flower.flowerID, &Step3SlotData::requiredFlowerID);
        problems.Require(slots > 0, "step3: no slot accepts the flower \"{}\"", flower.flowerID);
        problems.Require(slots < 2, "step3: several slots have the id \"{}\"", flower.flowerID);
    }
    for (std::size_t i = 0; i < step5.rounds.size(); ++i) {
        // A round with no zones at all is reported too, because any_of is false for an empty list.
        problems.Require(std::ranges::any_of(step5.rounds[i].colliders, &Step5ColliderEntry::isCorrect),
                         "step5: round {} has no correct zone", i);
    }
}

}  // namespace game
