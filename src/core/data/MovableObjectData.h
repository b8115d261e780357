#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/data/PieceBehaviourData.h"
#include "core/data/PieceTapSound.h"
#include "engine/audio/AudioClip.h"

namespace game {

enum class ColliderType { Box, Polygon };

constexpr auto EnumNames(ColliderType /*unused*/) {
    return engine::Names<ColliderType>({{"Box", ColliderType::Box}, {"Polygon", ColliderType::Polygon}});
}

enum class ConditionCheckMode { PositionOnly, RotationOnly, Both };

constexpr auto EnumNames(ConditionCheckMode /*unused*/) {
    using enum ConditionCheckMode;
    return engine::Names<ConditionCheckMode>(
        {{"PositionOnly", PositionOnly}, {"RotationOnly", RotationOnly}, {"Both", Both}});
}

/// A piece's large-screen override, which also moves its target.
struct iPadMovableOverrideData : iPadOverrideData {  // NOLINT(readability-identifier-naming)
    Vec2 targetSnapPos{0};
    float targetSnapPosZ = 0;

    void Describe(engine::Fields& fields);
};

/// One piece of a puzzle: its look, where it starts and belongs, and how it behaves. A `GameObject` piece needs its
/// template in order to spawn, but still shows `sprite`.
struct MovableObjectData : Appearance {
    using TapToChangeSpriteData = game::TapToChangeSpriteData;

    Vec2 spawnPosition{0};
    float spawnPositionZ = 0;
    float rotationZ = 0;
    Vec2 targetSnapPos{0};
    float targetSnapPosZ = 0;
    Vec2 size{0};
    int sortOrder = 10;
    float snapThreshold = 60;      ///< Play does not use it.
    float decorTriggerRadius = 0;  ///< Around the target; 0 or less takes the level builder's default.
    std::string decorSpriteID;     ///< The decorations that it drives, separated by commas.

    float colliderScale = 1;
    Vec2 customBoxOffset{0};
    Vec2 customBoxSize{0};  ///< When both are positive, the box has this size instead of the picture's.
    ColliderType colliderType = ColliderType::Box;
    PieceTapSound tapSound = PieceTapSound::TapItem;
    engine::AudioClipRef customTapClip;
    bool enableSnapZone = false;
    engine::SpriteRef followSprite;  ///< Rides on the piece.
    Vec2 followOffset{0};

    // The final piece appears once every other piece meets its condition.
    Vec2 conditionTargetPosition{0};
    float conditionPositionThreshold = 0.1F;
    float targetRotationZ = 0;
    std::vector<float> targetRotationZs;  ///< When there are any, they are accepted instead of `targetRotationZ`.
    ConditionCheckMode conditionCheckMode = ConditionCheckMode::PositionOnly;
    bool isFinalMoveable = false;
    engine::SpriteRef conditionSwapSprite;
    float finalFadeInDuration = 0.5F;

    iPadMovableOverrideData iPad;

    bool rotateOnly = false;
    bool tapRotate = false;  ///< With `rotateOnly`: a touch turns it, not a drag.
    float tapRotateDegrees = 90;
    DisappearRevealData disappearReveal;
    MultiDecorOnHoldData multiDecorOnHold;
    BinocularDragData binocularDrag;
    SwapMagnetData swapMagnet;
    TapToLaunchData tapToLaunch;
    TapToChangeSpriteData tapToChangeSprite;

    [[nodiscard]] Vec2 GetSpawnPosition(bool isLargeScreen) const;
    [[nodiscard]] float GetSpawnPositionZ(bool isLargeScreen) const;
    [[nodiscard]] Vec2 GetTargetSnapPos(bool isLargeScreen) const;
    [[nodiscard]] float GetTargetSnapPosZ(bool isLargeScreen) const;
    [[nodiscard]] Vec2 GetSize(bool isLargeScreen) const;
    [[nodiscard]] int GetSortOrder(bool isLargeScreen) const;

    void Describe(engine::Fields& fields);
};

/// The trimmed entries of a `decorSpriteID`, empty ones included; none for an empty text.
std::vector<std::string> ParseDecorIDs(std::string_view raw);

}  // namespace game
