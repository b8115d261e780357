#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/skeleton/SkeletonData.h"

namespace game {

/// As an override of a sort order: keep the order that the object would have had.
constexpr int KeepSortOrder = -999;

/// How a skeleton is set up when it is spawned.
struct SkeletonConfig {
    engine::SkeletonRef skeletonDataAsset;
    std::string animationName = "Idle";  ///< Empty for none.
    bool loop = true;
    std::string initialSkin;
    Vec2 scale{1};  ///< (0, 0) counts as (1, 1).
    int sortingOrderOverride = KeepSortOrder;

    void Describe(engine::Fields& fields);
};

}  // namespace game
