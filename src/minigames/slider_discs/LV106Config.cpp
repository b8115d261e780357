/*
 * Hands the fields of the slider game's records to engine::Fields under their own names, and
 * builds the three default slots of a new config.
 */
#include "minigames/slider_discs/LV106Config.h"

namespace game {

void LV106SlotConfig::Describe(engine::Fields& fields) {
    fields("id", id);
    fields("sliderSprite", sliderSprite);
    fields("sliderStartPosition", sliderStartPosition);
    fields("sliderPositionZ", sliderPositionZ);
    fields("sliderSize", sliderSize);
    fields("sliderSortOrder", sliderSortOrder);
    fields("minX", minX);
    fields("maxX", maxX);
    fields("discSprite", discSprite);
    fields("discPosition", discPosition);
    fields("discPositionZ", discPositionZ);
    fields("discSize", discSize);
    fields("discSortOrder", discSortOrder);
    fields("rotationAtMin", rotationAtMin);
    fields("rotationAtMax", rotationAtMax);
}

void LV106Config::Describe(engine::Fields& fields) {
    fields("backgrounds", backgrounds);
    fields("fixedObjects", fixedObjects);
    fields("slots", slots);
}

// Ids start at 1 while indices start at 0, so slots[0] gets id 1 and slots[2] gets id 3. The other
// members keep their defaults, such as a track from -2 to 2.
std::vector<LV106SlotConfig> LV106Config::DefaultSlots() {
    std::vector<LV106SlotConfig> slots(3);
    for (int id = 1; id <= 3; ++id) {
        slots[static_cast<std::size_t>(id - 1)].id = id;
    }
    return slots;
}

}  // namespace game
