// The kinds of bird in the bird-sorting game.
#pragma once

#include "engine/assets/Fields.h"
#include "engine/skeleton/SkeletonData.h"

namespace game {

enum class Level111_BirdColor {  // NOLINT(readability-identifier-naming)
    None = -1,
    Red,
    Purple,
    Yellow,
    Blue,
};

constexpr auto EnumNames(Level111_BirdColor /*unused*/) {
    using enum Level111_BirdColor;
    return engine::Names<Level111_BirdColor>(
        {{"None", None}, {"Red", Red}, {"Purple", Purple}, {"Yellow", Yellow}, {"Blue", Blue}});
}

/// How one kind of bird looks.
struct Level111_BirdConfig {  // NOLINT(readability-identifier-naming)
    engine::SkeletonRef skeletonDataAsset;
    bool isNeedFlipFace = false;  ///< Mirror it, to face the other way.

    void Describe(engine::Fields& fields) {
        fields("skeletonDataAsset", skeletonDataAsset);
        fields("isNeedFlipFace", isNeedFlipFace);
    }
};

}  // namespace game
