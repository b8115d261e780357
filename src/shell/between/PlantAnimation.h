#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/skeleton/SkeletonData.h"

namespace game {

/// One step of a bud: a skeleton to change to, and the animations that then play in order.
struct SkeletonAnimSequence {
    engine::SkeletonRef skeletonDataAsset;    ///< None keeps the skeleton that shows.
    std::vector<std::string> animationNames;  ///< Empty names are skipped.

    void Describe(engine::Fields& fields);
};

/// What one level adds to the plant. The last name of the last step is the loop that the plant then rests on.
struct BudAnimationConfig {
    std::vector<SkeletonAnimSequence> sequences;
    int vfxSkipFirstAnims = 0;  ///< Animations that start before the bud's burst.

    void Describe(engine::Fields& fields);
};

}  // namespace game
