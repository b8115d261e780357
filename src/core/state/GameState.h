#pragma once

#include "engine/assets/Fields.h"

namespace game {

/// There is no losing, and `Story` is never entered: during an intro scene the state stays where it was.
enum class GameState { Loading, Playing, Story, Paused, Win };

constexpr auto EnumNames(GameState /*unused*/) {
    using enum GameState;
    return engine::Names<GameState>(
        {{"Loading", Loading}, {"Playing", Playing}, {"Story", Story}, {"Paused", Paused}, {"Win", Win}});
}

}  // namespace game
