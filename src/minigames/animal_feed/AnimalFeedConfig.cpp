/*
 * Ties the animal feed's records to their data and checks that every food can be popped and eaten.
 * The foods are played strictly in turn, so a single bad one would hold up the game for good.
 * Check reports each fault that it finds and goes on, so one pass shows them together.
 */
#include "minigames/animal_feed/AnimalFeedConfig.h"

#include <algorithm>

#include "minigames/common/AuthoringProblems.h"
#include "minigames/common/Catching.h"

namespace game {

void AnimalSlotData::Describe(engine::Fields& fields) {
    // The base's fields are read through an explicit call, as this Describe hides the one that it
    // inherits.
    MiniGamePicture::Describe(fields);
    fields("animalID", animalID);
    fields("dropCenter", dropCenter);
    fields("dropRadius", dropRadius);
    fields("peekUpPosition", peekUpPosition);
    fields("peekUpDuration", peekUpDuration);
    fields("peekHoldDuration", peekHoldDuration);
    fields("peekDownDuration", peekDownDuration);
}

void AnimalFoodItemData::Describe(engine::Fields& fields) {
    fields("foodID", foodID);
    fields("foodSprite", foodSprite);
    fields("bubbleSprite", bubbleSprite);
    fields("bubbleBottomSprite", bubbleBottomSprite);
    fields("size", size);
    fields("sortOrder", sortOrder);
}

void AnimalFeedConfig::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("fixedObjects", fixedObjects);
    fields("animalSlots", animalSlots);
    fields("foodItems", foodItems);
    fields("foodOffset", foodOffset);
    fields("bubbleBottomOffset", bubbleBottomOffset);
    fields("itemSpawnPosition", itemSpawnPosition);
    fields("bubbleStopPosition", bubbleStopPosition);
    fields("bubbleFlySpeed", bubbleFlySpeed);
    fields("bubbleFloatAmplitude", bubbleFloatAmplitude);
    fields("bubbleFloatFrequency", bubbleFloatFrequency);
    fields("bubblePopVFX", bubblePopVFX);
    fields("fallSpeed", fallSpeed);
    fields("bounceFactor", bounceFactor);
    fields("floorY", floorY);
    fields("respawnDelay", respawnDelay);
    fields("firstWrongPeekDuration", firstWrongPeekDuration);
    fields("completionObjects", completionObjects);
    fields("completionFadeDuration", completionFadeDuration);
}

void AnimalFeedConfig::Check(AuthoringProblems& problems) const {
    // The completion pictures are started by a right feed, so a game without food would not reach
    // its end.
    problems.Require(!foodItems.empty(), "lv81 has no food");
    // A feed is judged by id and not by position: two animals with the id 3 would both be right
    // for food 3.
    for (const int id : RepeatedIds(animalSlots, &AnimalSlotData::animalID)) {
        problems.Require(false, "lv81: several animals have the id {}", id);
    }
    for (const AnimalFoodItemData& food : foodItems) {
        // A press is tested against the bounds of the bubble's own picture, not those of the food
        // inside it.
        problems.Require(food.bubbleSprite != nullptr, "lv81: the bubble of food {} has no sprite, so it cannot pop",
                         food.foodID);
        // Several foods may share an animal, and an animal that no food names is not reported.
        problems.Require(std::ranges::count(animalSlots, food.foodID, &AnimalSlotData::animalID) > 0,
                         "lv81: no animal eats the food {}", food.foodID);
    }
}

}  // namespace game
