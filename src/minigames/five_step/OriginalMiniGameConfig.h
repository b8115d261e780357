// The records of the five-step game: three playable steps with a cutscene between each pair. Times are seconds.
#pragma once

#include <string>
#include <vector>

#include "core/data/PieceBehaviourData.h"
#include "engine/scene/Template.h"
#include "minigames/common/MiniGameEntries.h"

namespace game {

class AuthoringProblems;

struct Step1TapObject : MiniGamePicture {
    engine::TemplateRef particlePrefab;
    float fadeDuration = 0.4F;

    Step1TapObject() : MiniGamePicture(10) {}
    void Describe(engine::Fields& fields);
};

struct Step1Data {
    std::vector<MiniGameSpriteEntry> backgrounds;
    std::vector<MiniGameSpriteEntry> fixedObjects;
    std::vector<Step1TapObject> tapObjects;  ///< In the order in which they must be tapped.
    MiniGameSpriteEntry rewardSprite;
    Ease rewardFadeEase = Ease::OutCubic;
    float rewardFadeDuration = 0.5F;

    void Describe(engine::Fields& fields);
};

struct Step3FlowerData {
    std::string name;
    std::string flowerID;
    engine::SpriteRef sprite;
    Vec2 spawnPosition{0};
    float spawnPositionZ = 0;
    Vec2 size{0};
    int sortOrder = 10;
    float colliderScale = 1;  ///< A factor on the sprite's size; 0 counts as 1.
    Vec2 customBoxSize{0};    ///< Takes the place of that when both components are above 0.
    Vec2 customBoxOffset{0};

    void Describe(engine::Fields& fields);
};

struct Step3SlotData : MiniGamePlacement {
    std::string requiredFlowerID;
    engine::SpriteRef slotSprite;

    Step3SlotData() { sortOrder = 5; }
    void Describe(engine::Fields& fields);
};

struct Step3Data {
    std::vector<MiniGameSpriteEntry> backgrounds;
    std::vector<MiniGameSpriteEntry> fixedObjects;
    std::vector<Step3FlowerData> flowers;
    std::vector<Step3SlotData> slots;
    SwapAxis swapAxis = SwapAxis::Both;
    float swapThreshold = 0.5F;  ///< Not used.
    float snapDuration = 0.2F;
    Ease snapEase = Ease::OutBack;
    float victoryFadeDuration = 0.3F;
    float victoryHideDelay = 0.1F;
    engine::SpriteRef rewardSprite;
    Vec2 rewardSpawnPosition{0};
    float rewardSpawnPositionZ = 0;
    Vec2 rewardTargetPosition{0};
    float rewardTargetPositionZ = 0;
    Vec2 rewardSize{0};
    int rewardSortOrder = 20;
    float rewardMoveDuration = 0.8F;
    Ease rewardMoveEase = Ease::OutCubic;

    void Describe(engine::Fields& fields);
};

/// An invisible tap zone.
struct Step5ColliderEntry {
    std::string name;
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{1};  ///< In world units.
    float rotation = 0;
    bool isCorrect = false;
    std::string animName;  ///< What the character plays when the zone is tapped.

    void Describe(engine::Fields& fields);
};

struct Step5RoundData {
    std::string skinName;  ///< Empty keeps the skin.
    std::string idleAnimName = "idle";
    std::vector<Step5ColliderEntry> colliders;
    engine::SpriteRef rewardSprite;
    Vec2 rewardSpawnPosition{0};
    float rewardSpawnPositionZ = 0;
    Vec2 rewardSize{1};
    int rewardSortOrder = 10;

    void Describe(engine::Fields& fields);
};

struct Step5Data {
    std::vector<MiniGameSpriteEntry> backgrounds;
    std::vector<MiniGameSpriteEntry> permanentFixedObjects;
    MiniGameSkeletonEntry skeletonEntry;
    std::string cutsceneAnimName = "intro";  ///< Opens every round.
    std::vector<Step5RoundData> rounds;

    void Describe(engine::Fields& fields);
};

struct OriginalMiniGameConfig {
    Step1Data step1;
    CutsceneData step2Cutscene;
    Step3Data step3;
    CutsceneData step4Cutscene;
    Step5Data step5;

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
