/*
 * Places one background sprite at the phase root's position, and adds nothing to the root when the
 * config has no background.
 */
#include "minigames/sliding_blocks/LV107Phase3Controller.h"

#include "minigames/common/Placing.h"
#include "minigames/sliding_blocks/LV107Config.h"

namespace game {

void LV107Phase3Controller::Init(const LV107Phase3Config& config, engine::Object& root) {
    if (config.background) {
        PlaceSprite(root, {"Phase3_BG", config.background, root.transform().position(), config.backgroundSortOrder});
    }
}

}  // namespace game
