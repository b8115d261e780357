#pragma once

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

/// The border around an in-scene ad: one of the two prepared ones, or the level's own picture.
enum class AdvertyKhungType { Khung1, Khung2, Custom };

constexpr auto EnumNames(AdvertyKhungType /*unused*/) {
    using enum AdvertyKhungType;
    return engine::Names<AdvertyKhungType>({{"Khung1", Khung1}, {"Khung2", Khung2}, {"Custom", Custom}});
}

/// Where a level shows its in-scene ad, and in which border.
struct AdvertyConfigData {
    bool enabled = false;
    Vec2 position{0};
    float positionZ = 0;
    AdvertyKhungType khung = AdvertyKhungType::Khung1;
    engine::SpriteRef customKhungSprite;
    Vec2 khungOffset{0};  ///< Of the border, from the ad.
    float customKhungScale = 1;

    void Describe(engine::Fields& fields);
};

}  // namespace game
