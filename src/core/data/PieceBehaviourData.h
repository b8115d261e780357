// The special behaviours that a piece can have. Times are seconds. The positions that a piece is compared with or sent
// to are world positions as they stand: no level offset applies to them, and a z of 0 keeps the piece's own.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/Placement.h"

namespace game {

/// Dragged near a spot, the piece fades out there and the level's next reveal sprite fades in.
struct DisappearRevealData {
    bool enabled = false;
    Vec2 disappearPosition{0};
    float disappearPositionZ = 0;
    float disappearRadius = 0.8F;
    float disappearFadeDuration = 0.4F;
    float fadeDelay = 0;
    bool useFadeInPosition = false;  ///< The piece comes back elsewhere instead of staying gone.
    Vec2 fadeInPosition{0};
    float fadeInPositionZ = 0;
    float moveToFadeInDuration = 0.3F;
    float fadeInDuration = 0.5F;
    engine::SpriteRef spriteOnFadeIn;
    float revealFadeDuration = 0.5F;

    void Describe(engine::Fields& fields);
};

/// A decoration of a hold zone, and the skeleton that may follow it. Both take the level's offsets.
struct MultiDecorEntry : Appearance {
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{0};
    int sortOrder = 20;
    bool spawnSkeletonAfterFade = false;
    std::optional<SkeletonConfig> afterFadeSkeletonConfig;
    Vec2 afterFadePosition{0};
    float afterFadePositionZ = 0;
    int afterFadeSortOrder = KeepSortOrder;
    float afterFadeFadeInDuration = 0.3F;

    void Describe(engine::Fields& fields);
};

struct MultiDecorTriggerZone {
    std::string zoneID = "zone_0";  ///< A label; zones are told apart by their index.
    Vec2 triggerCenter{0};
    float triggerRadius = 0.8F;
    float holdDuration = 0.3F;
    float fadeInDuration = 0.4F;
    std::vector<MultiDecorEntry> decors;

    // The state of play, kept in the hold-zone handler's own copy of the zone.
    bool isTriggered = false;
    bool isInZone = false;
    float holdTimer = 0;

    void Describe(engine::Fields& fields);
};

/// Held within a zone for a while, the piece shows that zone's decorations.
struct MultiDecorOnHoldData {
    bool enabled = false;
    bool fadeOutOnExit = false;
    float fadeOutDuration = 0.3F;
    std::vector<MultiDecorTriggerZone> zones;

    void Describe(engine::Fields& fields);
};

/// The piece is a large picture that is panned under a lens.
struct BinocularDragData {
    bool enabled = false;
    float dragSpeed = 0.75F;    ///< A factor on the touch's movement.
    float inertia = 0.88F;      ///< What is left of the speed after a frame.
    float maxVelocity = 0.25F;  ///< World units a step, on each axis.
    Vec2 lensCenter{0};
    float lensRadius = 2;  ///< It is grabbed only within the lens; with 0 or less, anywhere.
    bool autoClampFromSprite = true;
    Vec2 manualClampRange{0};

    void Describe(engine::Fields& fields);
};

enum class SwapAxis { Both, OnlyX, OnlyY };

constexpr auto EnumNames(SwapAxis /*unused*/) {
    using enum SwapAxis;
    return engine::Names<SwapAxis>({{"Both", Both}, {"OnlyX", OnlyX}, {"OnlyY", OnlyY}});
}

/// Dragged near the place of another such piece, the two change places.
struct SwapMagnetData {
    bool enabled = false;
    SwapAxis swapAxis = SwapAxis::Both;
    float swapRadius = 1.2F;
    float snapDuration = 0.2F;
    Ease snapEase = Ease::OutBack;

    void Describe(engine::Fields& fields);
};

/// After so many touches the piece leaves for its target.
struct TapToLaunchData {
    bool enabled = false;
    int requiredTaps = 3;
    Vec2 targetPosition{0};
    float targetPositionZ = 0;
    float moveDuration = 0.6F;
    Ease moveEase = Ease::OutCubic;

    void Describe(engine::Fields& fields);
};

/// Each touch switches between the piece's two pictures.
struct TapToChangeSpriteData {
    bool enabled = false;
    engine::SpriteRef altSprite;

    void Describe(engine::Fields& fields);
};

}  // namespace game
