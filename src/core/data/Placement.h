// What the records of a level's objects share: a look, and a place that may differ on a large screen.
//
// Positions are world units. A z of 0 stands for the default z of the object's kind. `size` is a local scale, and
// counts as 1 unless both of its components are positive. `sortOrder` is a layer from 0 to 32; higher ones draw as one.
#pragma once

#include <optional>
#include <string>

#include "core/data/SkeletonConfig.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"

namespace game {

enum class RenderType { Sprite, GameObject, Skeleton };

constexpr auto EnumNames(RenderType /*unused*/) {
    using enum RenderType;
    return engine::Names<RenderType>({{"Sprite", Sprite}, {"GameObject", GameObject}, {"Skeleton", Skeleton}});
}

/// What a record spawns.
struct Appearance {
    std::string name;  ///< For the spawned object, when it is not empty.
    engine::SpriteRef sprite;
    RenderType renderType = RenderType::Sprite;
    engine::TemplateRef prefab;
    std::optional<SkeletonConfig> skeletonConfig;

    [[nodiscard]] bool HasSkeleton() const { return skeletonConfig && skeletonConfig->skeletonDataAsset; }
    [[nodiscard]] bool HasAnyAsset() const { return sprite || prefab || HasSkeleton(); }

    void Describe(engine::Fields& fields);
};

/// Replaces a record's position, z and size as a whole on a large screen.
struct iPadOverrideData {  // NOLINT(readability-identifier-naming)
    bool enabled = false;
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{0};
    int sortOrder = KeepSortOrder;

    [[nodiscard]] bool Applies(bool isLargeScreen) const { return isLargeScreen && enabled; }
    [[nodiscard]] int SortOrderOr(int own, bool isLargeScreen) const {
        return Applies(isLargeScreen) && sortOrder != KeepSortOrder ? sortOrder : own;
    }

    void Describe(engine::Fields& fields);
};

/// Base of the backgrounds, fixed objects and decorations.
struct PlacedData : Appearance {
    Vec2 position{0};
    float positionZ = 0;
    Vec2 size{0};
    int sortOrder;
    iPadOverrideData iPad;

    explicit PlacedData(int defaultSortOrder) : sortOrder(defaultSortOrder) {}

    [[nodiscard]] Vec2 GetPosition(bool isLargeScreen) const;
    [[nodiscard]] float GetPositionZ(bool isLargeScreen) const;
    [[nodiscard]] Vec2 GetSize(bool isLargeScreen) const;
    [[nodiscard]] int GetSortOrder(bool isLargeScreen) const;

    void Describe(engine::Fields& fields);
};

}  // namespace game
