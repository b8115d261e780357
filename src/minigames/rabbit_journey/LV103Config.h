// The records of the game in which items go into their slots and a rabbit then calls on each.
#pragma once

#include <vector>

#include "minigames/common/MiniGameEntries.h"

namespace game {

class AuthoringProblems;

enum class RabbitFlip { None, FlipX, FlipY };

constexpr auto EnumNames(RabbitFlip /*unused*/) {
    using enum RabbitFlip;
    return engine::Names<RabbitFlip>({{"None", None}, {"FlipX", FlipX}, {"FlipY", FlipY}});
}

struct LV103SnapSlot {
    int snapID = 0;  ///< The rabbit calls on the slots from the lowest number up.
    Vec2 position{0};
    engine::SpriteRef idleSprite;
    float snapRadius = 0.6F;
    int sortOrder = 2;
    float rabbitVerticalOffset = 0;  ///< Where the rabbit lands, above the slot.
    RabbitFlip rabbitFlip = RabbitFlip::None;

    void Describe(engine::Fields& fields);
};

struct LV103DraggableItem {
    int snapID = 0;  ///< The slot that takes it.
    Vec2 startPosition{0};
    engine::SpriteRef spriteBefore;
    engine::SpriteRef spriteAfter;  ///< Once the rabbit has been.
    int sortOrder = 5;

    void Describe(engine::Fields& fields);
};

struct LV103RabbitConfig {
    Vec2 startPosition{0};
    engine::SpriteRef idleSprite;
    engine::SpriteRef jumpSprite;
    float moveSpeed = 3;  ///< Units a second.
    int sortOrder = 10;
    Vec2 finalPosition{0};
    float finalVerticalOffset = 0;
    RabbitFlip finalFlip = RabbitFlip::None;

    void Describe(engine::Fields& fields);
};

struct LV103Config {
    std::vector<MiniGameBackgroundEntry> backgrounds;  ///< Their `size` is in world units.
    std::vector<LV103SnapSlot> snapSlots;
    std::vector<LV103DraggableItem> draggableItems;
    LV103RabbitConfig rabbit;

    void Describe(engine::Fields& fields);
    void Check(AuthoringProblems& problems) const;
};

}  // namespace game
