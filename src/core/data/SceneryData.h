// The records of what stands in a level beside its pieces.
#pragma once

#include <string>

#include "core/data/Placement.h"

namespace game {

/// Only `Additive` changes the drawing.
enum class BlendMode { Normal, Multiply, Screen, Overlay, Additive };

constexpr auto EnumNames(BlendMode /*unused*/) {
    using enum BlendMode;
    return engine::Names<BlendMode>(
        {{"Normal", Normal}, {"Multiply", Multiply}, {"Screen", Screen}, {"Overlay", Overlay}, {"Additive", Additive}});
}

struct BackgroundLayerData : PlacedData {
    float opacity = 1;
    BlendMode blendMode = BlendMode::Normal;
    float rotationZ = 0;

    BackgroundLayerData() : PlacedData(0) {}
    void Describe(engine::Fields& fields);
};

struct FixedObjectData : PlacedData {
    float rotationZ = 0;
    engine::SpriteRef conditionSwapSprite;  ///< Replaces the picture when the final piece appears.
    std::string snapZoneID;                 ///< With one, the object is the centre of a snap zone.
    float snapZoneRadius = 1;

    FixedObjectData() : PlacedData(1) {}
    void Describe(engine::Fields& fields);
};

/// A clue that shows while pieces are where they belong. Only sprites react; other kinds are plain scenery.
struct DecorSpriteData : PlacedData {
    std::string decorID;     ///< What pieces name it by; several may share one.
    std::string snapZoneID;  ///< It fades in when that zone is triggered.
    bool requireAllMovableObjects = false;
    bool useMoveTransition = false;  ///< It moves in from `hiddenPosition` as it fades in.
    Vec2 hiddenPosition{0};
    bool startVisible = false;  ///< It shows from the start, and takes the two values below while active.
    engine::SpriteRef activeSprite;
    Vec2 activePosition{0};  ///< (0, 0) keeps it in place.

    DecorSpriteData() : PlacedData(20) {}
    void Describe(engine::Fields& fields);
};

/// Entry n fades in when the n-th piece disappears. One without a sprite keeps its turn and shows nothing.
struct RevealSpriteEntry {
    std::string name;
    engine::SpriteRef sprite;
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{0};
    int sortOrder = 10;
    float overrideFadeInDuration = 0;  ///< When positive, it replaces the time that the piece asks for.

    void Describe(engine::Fields& fields);
};

}  // namespace game
