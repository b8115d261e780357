// The placement records that the mini-games share. Positions are in the world; `size` is a scale factor unless the
// game says that it is a display size.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/data/SkeletonConfig.h"
#include "engine/render/Sprite.h"

namespace game {

/// Base of every record that stands somewhere.
struct MiniGamePlacement {
    std::string name;  ///< For the spawned object, when it is not empty.
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{0};
    int sortOrder = 0;

    [[nodiscard]] Vec3 WorldPosition() const { return {position, positionZ}; }
    [[nodiscard]] std::string NameOr(const std::string& fallback) const { return name.empty() ? fallback : name; }

    void Describe(engine::Fields& fields);
};

/// Base of every record that shows a picture there.
struct MiniGamePicture : MiniGamePlacement {
    engine::SpriteRef sprite;

    MiniGamePicture() = default;
    explicit MiniGamePicture(int defaultSortOrder) { sortOrder = defaultSortOrder; }

    void Describe(engine::Fields& fields);
};

using MiniGameBackgroundEntry = MiniGamePicture;
using MiniGameFixedEntry = MiniGamePicture;

struct MiniGameSpriteEntry : MiniGamePicture {
    float rotationZ = 0;

    void Describe(engine::Fields& fields);
};

struct MiniGameSkeletonEntry : MiniGamePlacement {
    std::optional<SkeletonConfig> skeletonConfig;  ///< Only its data and its initial skin count here.

    // For cutscenes.
    std::string animationName;
    bool loop = false;          ///< A loop does not hold the cutscene up.
    float displayDuration = 0;  ///< Seconds to show the skeleton when there is no animation.
    bool triggerNextStepAfterThis = false;

    [[nodiscard]] bool HasSkeleton() const { return skeletonConfig && skeletonConfig->skeletonDataAsset; }

    void Describe(engine::Fields& fields);
};

/// Entries that one skeleton object plays in turn.
struct CutsceneData {
    float delayBefore = 0;
    std::vector<MiniGameSkeletonEntry> skeletons;
    float defaultMixDuration = 0;  ///< 0 leaves the skeleton's own.
    float skeletonFadeIn = 0.3F;   ///< Not used.
    float skeletonFadeOut = 0.3F;  ///< Not used.

    void Describe(engine::Fields& fields);
};

}  // namespace game
