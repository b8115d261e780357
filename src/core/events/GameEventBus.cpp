/*
 * Looks up the current world's hub, and clears it by putting a fresh one in its place.
 */
#include "core/events/GameEventBus.h"

namespace game {

GameEventBus& GameEventBus::Hub() { return PerWorld<GameEventBus>(); }

void GameEventBus::ClearAllListeners() {
    GameEventBus cleared;
    // The spared events move over first, because the assignment below replaces the whole hub.
    cleared._playerInputActivity = std::move(OnPlayerInputActivity());
    cleared._remoteConfigRetried = std::move(OnRemoteConfigRetried());
    Hub() = std::move(cleared);
}

}  // namespace game
