#pragma once

#include "core/Engine.h"

namespace game {

struct MovableObjectData;
struct PlacedData;

/// Where and how one record of a level is shown.
struct Spot {
    Vec3 position{0};
    Vec2 size{0};
    int sortingOrder = 0;
};

/// Takes a level's authored places to the world, for the screen that the level is built on.
struct LevelLayout {
    bool isLargeScreen = false;
    Vec2 globalOffset{0};  ///< For every place.
    Vec2 ownOffset{0};     ///< Also for those that are not taken from a large-screen override.

    /// For a record that has no large-screen override.
    [[nodiscard]] Spot Place(Vec2 position, float z, float defaultZ, Vec2 size, int sortOrder) const;
    [[nodiscard]] Spot Place(const PlacedData& record, float defaultZ) const;
    [[nodiscard]] Spot Place(const MovableObjectData& record, float defaultZ) const;
    [[nodiscard]] Vec2 TargetOf(const MovableObjectData& record) const;
    [[nodiscard]] Vec2 ToWorld(Vec2 position, bool overridden = false) const;

    static float ResolveZ(float dataZ, float fallback) { return dataZ == 0 ? fallback : dataZ; }

    /// The sorting order of an authored layer. Layers lie far apart, so that lifted pieces have room between them.
    static int FinalOrder(int soValue);
};

}  // namespace game
