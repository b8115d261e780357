#pragma once

#include <string>
#include <vector>

#include "engine/scene/Template.h"
#include "minigames/MiniGameType.h"
#include "minigames/animal_feed/AnimalFeedConfig.h"
#include "minigames/bulbs/LV80Data.h"
#include "minigames/connect_points/LV86Data.h"
#include "minigames/five_step/OriginalMiniGameConfig.h"
#include "minigames/flip_cards/LV102Config.h"
#include "minigames/hat_drop/HatDropConfig.h"
#include "minigames/magic_wand/LV79Config.h"
#include "minigames/plate_rings/LV104Config.h"
#include "minigames/rabbit_journey/LV103Config.h"
#include "minigames/scratch_card/LVBongDaConfig.h"
#include "minigames/slider_discs/LV106Config.h"
#include "minigames/sliding_blocks/LV107Config.h"

namespace game {

/// A level's mini-game: its kind, and a record for every kind, of which only the chosen one is read. This header
/// brings in all of those records, so other headers only declare the type.
struct MiniGameData {
    bool enabled = false;  ///< The level runs its mini-game in place of the puzzle.
    MiniGameType gameType = MiniGameType::LV77;

    OriginalMiniGameConfig original;
    LV86Data::LV86Config lv86;
    LV102Config lv102;
    LV103Config lv103;
    HatDropConfig hatDrop;
    LV79Config lv79;
    LV80Data::LV80Config lv80;
    AnimalFeedConfig lv81;
    LV104Config lv104;
    LV106Config lv106;
    LV107Config lv107;

    // NOLINTBEGIN(readability-identifier-naming)
    engine::TemplateRef lvl111_MiniGame;
    engine::TemplateRef lvl113_MiniGame;
    engine::TemplateRef lvl114_MiniGame;
    // NOLINTEND(readability-identifier-naming)
    LVBongDaConfig lvBongDa;

    void Describe(engine::Fields& fields);

    /// What would keep the chosen game from being finished; a sentence each.
    [[nodiscard]] std::vector<std::string> FindProblems() const;
};

}  // namespace game
