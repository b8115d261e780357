// The records of the sliding-block game: a door to tap, a cellar floor on which crates glide until something stops
// them, and the room that their places open. Positions are world points.
#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/render/Sprite.h"

namespace game {

class AuthoringProblems;

struct LV107Phase1Config {
    engine::SpriteRef background;
    int backgroundSortOrder = 0;
    Vec2 tapZoneCenter{0};
    Vec2 tapZoneSize{2};

    void Describe(engine::Fields& fields);
};

struct LV107BlockConfig {
    std::string blockName = "Block_0";
    engine::SpriteRef blockSprite;
    Vec2 spawnPosition{0};
    int sortOrder = 5;
    Vec2 colliderSize{0};  ///< (0, 0) takes the sprite's size, or 1 by 1 without one.

    /// What the block's collider measures.
    [[nodiscard]] Vec2 Size() const;

    void Describe(engine::Fields& fields);
};

/// A wall, or a zone in which a gliding block comes to rest.
struct LV107ColliderData {
    std::string label = "Wall";
    Vec2 center{0};
    Vec2 size{1};

    void Describe(engine::Fields& fields);
};

struct LV107TargetData {
    std::string targetName = "Block_0";  ///< The block that belongs here.
    Vec2 center{0};
    Vec2 size{0.9F};

    void Describe(engine::Fields& fields);
};

struct LV107Phase2Config {
    engine::SpriteRef background;
    int backgroundSortOrder = 0;
    float slideSpeed = 8;        ///< Units a second.
    float snapThreshold = 0.1F;  ///< How close to a stop zone's centre a block may come to rest there.
    std::vector<LV107BlockConfig> blocks;
    std::vector<LV107ColliderData> walls;
    std::vector<LV107ColliderData> stopZones;
    std::vector<LV107TargetData> targets;

    void Describe(engine::Fields& fields);
};

struct LV107Phase3Config {
    engine::SpriteRef background;
    int backgroundSortOrder = 0;

    void Describe(engine::Fields& fields);
};

struct LV107Config {
    LV107Phase1Config phase1;
    LV107Phase2Config phase2;
    LV107Phase3Config phase3;
    float fadeDuration = 0.6F;  ///< Of each fade to black between the phases.

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
