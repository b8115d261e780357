/*
 * Turns authored positions, depths, sizes and layers into world-space spots. The overloads of
 * Place differ in where they read the values, but all go through ToWorld, ResolveZ and FinalOrder,
 * so a rule changed there holds for every kind of record.
 */
#include "gameplay/spawning/LevelLayout.h"

#include "core/data/MovableObjectData.h"

namespace game {
namespace {

constexpr int HighestLayer = 99;
constexpr int OrdersPerLayer = 1000;
constexpr int HighestOrder = 32767;

}  // namespace

Spot LevelLayout::Place(Vec2 position, float z, float defaultZ, Vec2 size, int sortOrder) const {
    return {Vec3(ToWorld(position), ResolveZ(z, defaultZ)), size, FinalOrder(sortOrder)};
}

Spot LevelLayout::Place(const PlacedData& record, float defaultZ) const {
    const Vec2 position = ToWorld(record.GetPosition(isLargeScreen), record.iPad.Applies(isLargeScreen));
    return {Vec3(position, ResolveZ(record.GetPositionZ(isLargeScreen), defaultZ)), record.GetSize(isLargeScreen),
            FinalOrder(record.GetSortOrder(isLargeScreen))};
}

Spot LevelLayout::Place(const MovableObjectData& record, float defaultZ) const {
    const Vec2 position = ToWorld(record.GetSpawnPosition(isLargeScreen), record.iPad.Applies(isLargeScreen));
    return {Vec3(position, ResolveZ(record.GetSpawnPositionZ(isLargeScreen), defaultZ)), record.GetSize(isLargeScreen),
            FinalOrder(record.GetSortOrder(isLargeScreen))};
}

Vec2 LevelLayout::TargetOf(const MovableObjectData& record) const {
    return ToWorld(record.GetTargetSnapPos(isLargeScreen), record.iPad.Applies(isLargeScreen));
}

// With a global offset of (1, 0) and an own offset of (0, 2), the position (3, 3) becomes (4, 5),
// or (4, 3) when it comes from an override.
Vec2 LevelLayout::ToWorld(Vec2 position, bool overridden) const {
    return globalOffset + (overridden ? position : position + ownOffset);
}

// Layer 3 gives 3000 and a negative layer 0. From layer 33 up the product passes the cap, so those
// layers share one order.
int LevelLayout::FinalOrder(int soValue) {
    return std::min(std::clamp(soValue, 0, HighestLayer) * OrdersPerLayer, HighestOrder);
}

}  // namespace game
