#pragma once

#include "engine/assets/Fields.h"

namespace game {

enum class MiniGameType {
    LV77,      ///< Five steps.
    LV78,      ///< Hat drop.
    LV79,      ///< Magic wand.
    LV80,      ///< Bulbs in order.
    LV81,      ///< Animal feed.
    LV86,      ///< Connect the points.
    LV102,     ///< Flip cards.
    LV103,     ///< Slots and the rabbit.
    LV104,     ///< Snap, then rings.
    LV106,     ///< Sliders and discs.
    LV107,     ///< Sliding blocks.
    LvBongDa,  ///< Scratch card.
    LV111,     ///< Bird sorting.
    LV113,     ///< A template wired by editor events.
    LV114,     ///< Zoom.
};

constexpr auto EnumNames(MiniGameType /*unused*/) {
    using enum MiniGameType;
    return engine::Names<MiniGameType>({{"LV77", LV77},
                                        {"LV78", LV78},
                                        {"LV79", LV79},
                                        {"LV80", LV80},
                                        {"LV81", LV81},
                                        {"LV86", LV86},
                                        {"LV102", LV102},
                                        {"LV103", LV103},
                                        {"LV104", LV104},
                                        {"LV106", LV106},
                                        {"LV107", LV107},
                                        {"LvBongDa", LvBongDa},
                                        {"LV111", LV111},
                                        {"LV113", LV113},
                                        {"LV114", LV114}});
}

}  // namespace game

/// A level names its game by a member's name or by its number; any other value plays the five steps, as `LV77` does,
/// after a warning that names the file.
template <>
struct engine::Codec<game::MiniGameType> {
    static void Read(const JsonNode& node, game::MiniGameType& value);
};
