/*
 * Hands the members of the connect-the-points records to a field visitor, with the member's own
 * name as its key, and reports a drawing without points.
 */
#include "minigames/connect_points/LV86Data.h"

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LV86Data::LV86PointData::Describe(engine::Fields& fields) {
    fields("position", position);
    fields("sprite", sprite);
}

void LV86Data::LV86Config::Describe(engine::Fields& fields) {
    fields("background", background);
    fields("backgroundPosition", backgroundPosition);
    fields("backgroundSortOrder", backgroundSortOrder);
    fields("spritePosition", spritePosition);
    fields("spriteSortOrder", spriteSortOrder);
    fields("spriteSize", spriteSize);
    fields("points", points);
    fields("snapRadius", snapRadius);
    fields("lineSprite", lineSprite);
    fields("lineSortOrder", lineSortOrder);
    fields("lineThickness", lineThickness);
    fields("pointMarkerSprite", pointMarkerSprite);
    fields("pointMarkerSize", pointMarkerSize);
    fields("pointMarkerSortOrder", pointMarkerSortOrder);
}

// Without points there is nowhere to start a line, so LV86ConnectLineStep then shows its scenery
// and ignores the finger.
void LV86Data::LV86Config::Check(AuthoringProblems& problems) const {
    problems.Require(!points.empty(), "the drawing has no points");
}

}  // namespace game
