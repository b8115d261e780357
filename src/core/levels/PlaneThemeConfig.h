#pragma once

#include "engine/skeleton/SkeletonData.h"

namespace game {

/// A theme over a range of levels.
struct PlaneThemeConfig {
    engine::SkeletonRef skeletonDataAsset;
    int startLevel = 0;
    int endLevel = 0;

    void Describe(engine::Fields& fields) {
        fields("skeletonDataAsset", skeletonDataAsset);
        fields("startLevel", startLevel);
        fields("endLevel", endLevel);
    }
};

}  // namespace game
