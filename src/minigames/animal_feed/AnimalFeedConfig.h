// The records of the animal feed: animals, the foods that bubbles bring them, and the pictures that come at the end.
#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "minigames/common/MiniGameEntries.h"
#include "minigames/common/Sliding.h"

namespace game {

class AuthoringProblems;

struct AnimalSlotData : MiniGamePicture {
    int animalID = 0;    ///< The id that a food must carry to be eaten here.
    Vec2 dropCenter{0};  ///< (0, 0) feeds around the animal's position.
    float dropRadius = 1;
    Vec2 peekUpPosition{0};  ///< Where it rises to when it peeks; its depth stays.
    float peekUpDuration = 0.25F;
    float peekHoldDuration = 0.15F;  ///< How long a single peek stays up.
    float peekDownDuration = 0.25F;

    AnimalSlotData() : MiniGamePicture(5) {}

    void Describe(engine::Fields& fields);
};

struct AnimalFoodItemData {
    int foodID = 0;
    engine::SpriteRef foodSprite;
    engine::SpriteRef bubbleSprite;
    engine::SpriteRef bubbleBottomSprite;
    Vec2 size{0};        ///< A scale factor for the bubble's pictures and the food.
    int sortOrder = 10;  ///< The bubble's bottom; the bubble and the food stand above it.

    void Describe(engine::Fields& fields);
};

using AnimalFeedCompletionData = SlidingPicture;

struct AnimalFeedConfig {
    std::vector<MiniGameBackgroundEntry> backgrounds;
    std::vector<MiniGameFixedEntry> fixedObjects;
    std::vector<AnimalSlotData> animalSlots;
    std::vector<AnimalFoodItemData> foodItems;  ///< In the order in which their bubbles come.
    Vec2 foodOffset{0};                         ///< From the bubble's centre.
    Vec2 bubbleBottomOffset{0, -0.3F};
    Vec2 itemSpawnPosition{-8, 0};
    Vec2 bubbleStopPosition{0};
    float bubbleFlySpeed = 2;  ///< Across, in units a second.
    float bubbleFloatAmplitude = 0.3F;
    float bubbleFloatFrequency = 0.8F;  ///< Bobs a second.
    engine::TemplateRef bubblePopVFX;
    float fallSpeed = 8;
    float bounceFactor = 0.35F;
    float floorY = -4;
    float respawnDelay = 0.8F;  ///< Before each bubble, the first too.
    float firstWrongPeekDuration = 1.5F;
    std::vector<AnimalFeedCompletionData> completionObjects;
    float completionFadeDuration = 0.6F;

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
