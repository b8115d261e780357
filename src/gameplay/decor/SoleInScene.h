#pragma once

#include "core/Engine.h"

namespace game {

/// Base of a component that exists once and goes with its scene. While there is one, a second destroys its own object.
template <class T>
class SoleInScene : public engine::Component {
public:
    static T* Instance() { return PerWorld<Ref<T>>().get(); }

protected:
    void OnCreated() override {
        if (Instance() != nullptr) {
            object().Destroy();
        } else {
            PerWorld<Ref<T>>() = static_cast<T*>(this);
        }
    }
};

}  // namespace game
