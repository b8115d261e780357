#pragma once

#include <optional>
#include <string>

#include "core/Engine.h"
#include "engine/scene/Hierarchy.h"

namespace game {

/// Base of the services that need no place in a scene: the first access finds one or makes one. Whatever holds its
/// object decides whether it survives a scene load.
template <class T>
class KilnSingleton : public engine::Component {
public:
    static T& Instance() {
        Ref<T>& instance = PerWorld<Shared>().instance;
        if (Existing() == nullptr) {
            instance = FindOrCreate(engine::TypeName(typeid(T))).template AddComponent<T>();
        }
        return *instance;
    }

    /// Finds one, but makes none.
    static T* Existing() {
        Ref<T>& instance = PerWorld<Shared>().instance;
        if (!instance) {
            instance = engine::FindComponent<T>();
        }
        return instance.get();
    }

    void SetParent(const std::optional<std::string>& parentGOName) {
        if (parentGOName) {
            object().SetParent(&FindOrCreate(*parentGOName));
        }
    }

protected:
    void OnAppQuit() override { PerWorld<Shared>().instance = nullptr; }

private:
    struct Shared {
        Ref<T> instance;
    };

    static engine::Object& FindOrCreate(const std::string& name) {
        engine::Object* found = engine::FindObject(name);
        return found != nullptr ? *found : engine::CreateObject(name);
    }
};

}  // namespace game
