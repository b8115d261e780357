/*
 * Describes the scratch-card settings under their names and checks the ones the game depends on:
 * both pictures, a positive radius and a threshold that can be reached.
 */
#include "minigames/scratch_card/LVBongDaConfig.h"

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LVBongDaConfig::Describe(engine::Fields& fields) {
    fields("shoeBackground", shoeBackground);
    fields("mudSprite", mudSprite);
    fields("brushSprite", brushSprite);
    fields("mudPosition", mudPosition);
    fields("mudSize", mudSize);
    fields("mudSortOrder", mudSortOrder);
    fields("brushPosition", brushPosition);
    fields("brushSize", brushSize);
    fields("brushSortOrder", brushSortOrder);
    fields("brushRadius", brushRadius);
    fields("scratchVFXPrefab", scratchVFXPrefab);
    fields("vfxOffset", vfxOffset);
    fields("completionThreshold", completionThreshold);
}

void LVBongDaConfig::Check(AuthoringProblems& problems) const {
    problems.Require(mudSprite != nullptr, "the scratch card has no mudSprite");
    problems.Require(brushSprite != nullptr, "the scratch card has no brushSprite to clear the mud with");
    problems.Require(brushRadius > 0, "the brush's brushRadius must be above 0");
    // A share of the mud, as ScratchCard counts it, ends at 1, so a higher threshold could never
    // be met; 0 is met by the first mud cleared.
    problems.Require(completionThreshold >= 0 && completionThreshold <= 1, "completionThreshold lies outside 0 to 1");
}

}  // namespace game
