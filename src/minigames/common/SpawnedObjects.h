#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

/// The objects that a game has made, so that it can remove them together.
class SpawnedObjects {
public:
    void Add(engine::Object& object) { _objects.emplace_back(object); }
    void Add(const std::vector<engine::Object*>& objects) {
        _objects.insert(_objects.end(), objects.begin(), objects.end());
    }

    /// Notes the object of a component, if one was made, and hands the component on.
    template <class T>
    T* Keep(T* component) {
        if (component != nullptr) {
            Add(component->object());
        }
        return component;
    }

    void Remove(engine::Object& object) { std::erase(_objects, Ref(&object)); }

    /// Destroys those that still exist, and forgets all.
    void DestroyAll() {
        for (const Ref<engine::Object>& object : std::exchange(_objects, {})) {
            if (object) {
                object->Destroy();
            }
        }
    }

    /// Some may be gone.
    [[nodiscard]] const std::vector<Ref<engine::Object>>& all() const { return _objects; }

private:
    std::vector<Ref<engine::Object>> _objects;
};

}  // namespace game
