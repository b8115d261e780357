/*
 * Names the fields of the bulbs game's records for the engine and checks a config for what the
 * game cannot do without. The records nest: a config describes its arrow rotations and bulbs as
 * lists, whose entries have a Describe of their own.
 */
#include "minigames/bulbs/LV80Data.h"

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LV80Data::LV80BulbData::Describe(engine::Fields& fields) {
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("tapRadius", tapRadius);
    fields("offSprite", offSprite);
    fields("onSprite", onSprite);
    fields("numberSprite", numberSprite);
    fields("numberPosition", numberPosition);
    fields("numberPositionZ", numberPositionZ);
    fields("numberSize", numberSize);
    fields("numberSortOrder", numberSortOrder);
    fields("numberFadeDuration", numberFadeDuration);
}

void LV80Data::ArrowRotation::Describe(engine::Fields& fields) {
    fields("from", from);
    fields("to", to);
}

void LV80Data::LV80Config::Describe(engine::Fields& fields) {
    fields("backgroundSprite", backgroundSprite);
    fields("backgroundPosition", backgroundPosition);
    fields("backgroundPositionZ", backgroundPositionZ);
    fields("backgroundSize", backgroundSize);
    fields("backgroundSortOrder", backgroundSortOrder);
    fields("arrowPosition", arrowPosition);
    fields("arrowPositionZ", arrowPositionZ);
    fields("arrowSize", arrowSize);
    fields("arrowSortOrder", arrowSortOrder);
    fields("arrowSprite", arrowSprite);
    fields("arrowRotations", arrowRotations);
    fields("arrowRotateDuration", arrowRotateDuration);
    fields("bulbs", bulbs);
    fields("completionDelay", completionDelay);
}

// Without bulbs there is no tap that could lead to completion. The check goes on after a failure,
// so one pass gathers every complaint. Bulbs are counted from 0: if only the second of two lacks a
// sprite, the message names bulb 1.
void LV80Data::LV80Config::Check(AuthoringProblems& problems) const {
    problems.Require(!bulbs.empty(), "lv80 has no bulbs");
    for (std::size_t i = 0; i < bulbs.size(); ++i) {
        problems.Require(bulbs[i].offSprite && bulbs[i].onSprite, "lv80: bulb {} lacks its unlit or lit sprite", i);
    }
}

}  // namespace game
