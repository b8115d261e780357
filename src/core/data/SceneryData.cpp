/*
 * Lists the fields of the scenery records by name. The placed kinds first hand over to PlacedData,
 * which hands over to Appearance, so a field added to either base reaches them all.
 */
#include "core/data/SceneryData.h"

namespace game {

void BackgroundLayerData::Describe(engine::Fields& fields) {
    PlacedData::Describe(fields);
    fields("opacity", opacity);
    fields("blendMode", blendMode);
    fields("rotationZ", rotationZ);
}

void FixedObjectData::Describe(engine::Fields& fields) {
    PlacedData::Describe(fields);
    fields("rotationZ", rotationZ);
    fields("conditionSwapSprite", conditionSwapSprite);
    fields("snapZoneID", snapZoneID);
    fields("snapZoneRadius", snapZoneRadius);
}

void DecorSpriteData::Describe(engine::Fields& fields) {
    PlacedData::Describe(fields);
    fields("decorID", decorID);
    fields("snapZoneID", snapZoneID);
    fields("requireAllMovableObjects", requireAllMovableObjects);
    fields("useMoveTransition", useMoveTransition);
    fields("hiddenPosition", hiddenPosition);
    fields("startVisible", startVisible);
    fields("activeSprite", activeSprite);
    fields("activePosition", activePosition);
}

// This record has no base, so it lists its look and place itself: a field added to PlacedData does
// not reach it, and it has no large-screen override.
void RevealSpriteEntry::Describe(engine::Fields& fields) {
    fields("name", name);
    fields("sprite", sprite);
    fields("position", position);
    fields("positionZ", positionZ);
    fields("size", size);
    fields("sortOrder", sortOrder);
    fields("overrideFadeInDuration", overrideFadeInDuration);
}

}  // namespace game
