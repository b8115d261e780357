/*
 * Moves at most one waiting stroke per input phase into the current one, which otherwise becomes
 * empty.
 */
#include "engine/scene/Keyboard.h"

namespace engine {

void Keyboard::Run(Phase phase) {
    if (phase != Phase::Input) {
        return;
    }
    _stroke = {};
    if (!_waiting.empty()) {
        _stroke = std::move(_waiting.front());
        _waiting.pop_front();
    }
}

}  // namespace engine
