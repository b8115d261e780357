#pragma once

#include "engine/assets/Fields.h"

namespace game {

/// What a piece sounds like when it is touched.
enum class PieceTapSound { TapItem, WoodTap, PaperTap, None, Custom };

constexpr auto EnumNames(PieceTapSound /*unused*/) {
    using enum PieceTapSound;
    return engine::Names<PieceTapSound>(
        {{"TapItem", TapItem}, {"WoodTap", WoodTap}, {"PaperTap", PaperTap}, {"None", None}, {"Custom", Custom}});
}

}  // namespace game
