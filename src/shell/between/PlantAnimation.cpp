/*
 * Lists the fields of a bud's animation steps and of the configuration holding them, each under
 * its member's own name.
 */
#include "shell/between/PlantAnimation.h"

#include "engine/assets/Assets.h"

namespace game {

void SkeletonAnimSequence::Describe(engine::Fields& fields) {
    fields("skeletonDataAsset", skeletonDataAsset);
    fields("animationNames", animationNames);
}

void BudAnimationConfig::Describe(engine::Fields& fields) {
    fields("sequences", sequences);
    fields("vfxSkipFirstAnims", vfxSkipFirstAnims);
}

}  // namespace game
