#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace game {

/// Component lookups that the engine's `Object` leaves to the game.
struct ComponentExtesions {
    /// The `T`s on the component's object and the active ones below it, depth first, without the object's own first.
    template <class T>
    static std::vector<T*> GetComponentsInChildrenIgnogeMain(const engine::Component& component) {
        std::vector<T*> found = component.object().GetComponentsInChildren<T>();
        std::erase(found, component.object().GetComponent<T>());
        return found;
    }
};

}  // namespace game
