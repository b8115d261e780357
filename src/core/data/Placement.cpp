/*
 * Binds the members of the placement records to named fields, and picks between a record's own
 * placement and its large-screen one. The getters ask the override whether it applies, so
 * position, z and size switch together, while the sort order may stay the record's own.
 */
#include "core/data/Placement.h"

namespace game {

void Appearance::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("sprite", sprite);
    fields("renderType", renderType);
    fields("prefab", prefab);
    fields("skeletonConfig", skeletonConfig);
}

void iPadOverrideData::Describe(engine::Fields& fields) {
    fields("enabled", enabled);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
}

// An override that applies is used as it stands: its position of (0, 0) does not fall back to the
// record's own.
Vec2 PlacedData::GetPosition(bool isLargeScreen) const {
    return iPad.Applies(isLargeScreen) ? iPad.position : position;
}

float PlacedData::GetPositionZ(bool isLargeScreen) const {
    return iPad.Applies(isLargeScreen) ? iPad.positionZ : positionZ;
}

Vec2 PlacedData::GetSize(bool isLargeScreen) const { return iPad.Applies(isLargeScreen) ? iPad.size : size; }

// With an own order of 20, an override that applies gives 5 when it holds 5, and 20 when it holds
// KeepSortOrder.
int PlacedData::GetSortOrder(bool isLargeScreen) const { return iPad.SortOrderOr(sortOrder, isLargeScreen); }

void PlacedData::Describe(engine::Fields& fields) {
    Appearance::Describe(fields);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("iPad", iPad);
}

}  // namespace game
