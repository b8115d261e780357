/*
 * Ties the members of a skeleton's set-up to the field names under which they are described.
 */
#include "core/data/SkeletonConfig.h"

namespace game {

void SkeletonConfig::Describe(engine::Fields& fields) {
    fields("skeletonDataAsset", skeletonDataAsset);
    fields("animationName", animationName);
    fields("loop", loop);
    fields("initialSkin", initialSkin);
    fields("scale", scale);
    fields("sortingOrderOverride", sortingOrderOverride);
}

}  // namespace game
