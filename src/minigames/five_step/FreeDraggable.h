#pragma once

#include "minigames/common/PressDraggable.h"

namespace game {

/// A card that can be laid anywhere, to no effect on the game.
class FreeDraggable : public PressDraggable {
public:
    FreeDraggable() : PressDraggable(Lift) {}

private:
    static constexpr int Lift = 10;
};

}  // namespace game
