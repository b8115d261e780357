// The records of the slider game: each slot pairs a knob on a track with a disc that the knob turns.
#pragma once

#include <vector>

#include "minigames/common/MiniGameEntries.h"

namespace game {

struct LV106SlotConfig {
    int id = 1;  ///< Names the slot's objects.
    engine::SpriteRef sliderSprite;
    Vec2 sliderStartPosition{0};  ///< Usually the left end of the track.
    float sliderPositionZ = 0;
    Vec2 sliderSize{0};  ///< A display size in world units; (0, 0) keeps the sprite's own.
    int sliderSortOrder = 5;
    float minX = -2;  ///< The track's ends, as world x.
    float maxX = 2;
    engine::SpriteRef discSprite;
    Vec2 discPosition{0};
    float discPositionZ = 0;
    Vec2 discSize{0};
    int discSortOrder = 3;
    float rotationAtMin = 0;  ///< Degrees of the disc with the knob at `minX`.
    float rotationAtMax = 360;

    void Describe(engine::Fields& fields);
};

struct LV106Config {
    std::vector<MiniGameBackgroundEntry> backgrounds;
    std::vector<MiniGameFixedEntry> fixedObjects;
    std::vector<LV106SlotConfig> slots = DefaultSlots();

    void Describe(engine::Fields& fields);

private:
    static std::vector<LV106SlotConfig> DefaultSlots();
};

}  // namespace game
