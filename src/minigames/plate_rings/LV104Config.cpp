/*
 * Lists the fields of the plate rings' records by name for the engine and checks the pieces, since
 * the rings appear only after the last piece has snapped.
 */
#include "minigames/plate_rings/LV104Config.h"

#include <set>

#include "minigames/common/AuthoringProblems.h"

namespace game {

void LV104BackgroundData::Describe(engine::Fields& fields) {
    fields("sprite", sprite);
    fields("position", position);
    fields("size", size);
    fields("sortOrder", sortOrder);
}

void LV104DraggableData::Describe(engine::Fields& fields) {
    fields("snapID", snapID);
    fields("startPosition", startPosition);
    fields("sprite", sprite);
    fields("sortOrder", sortOrder);
    fields("snapRadius", snapRadius);
    fields("snapPosition", snapPosition);
    fields("hideWhenAllSnapped", hideWhenAllSnapped);
}

void LV104RotatableData::Describe(engine::Fields& fields) {
    fields("position", position);
    fields("sprite", sprite);
    fields("sortOrder", sortOrder);
    fields("size", size);
    fields("initialRotation", initialRotation);
}

void LV104Config::Describe(engine::Fields& fields) {
    fields("background", background);
    fields("draggableItems", draggableItems);
    fields("rotatableObjects", rotatableObjects);
}

void LV104Config::Check(AuthoringProblems& problems) const {
    problems.Require(!draggableItems.empty(), "there are no pieces to place, so the rings never appear");
    std::set<int> ids;
    for (const LV104DraggableData& piece : draggableItems) {
        // The insertion fails for an id already in the set: with 1, 2, 2 the third piece is
        // reported. LV104Step keeps its pieces in a map by this id, so a second one would replace
        // the first there.
        problems.Require(ids.insert(piece.snapID).second, "two pieces share the snap id {}", piece.snapID);
        // A radius of 0 would accept only an exact hit, and a negative one none at all.
        problems.Require(piece.snapRadius > 0, "the piece {} needs a snap radius above 0", piece.snapID);
    }
}

}  // namespace game
