#pragma once

#include "core/Engine.h"

namespace game {

// PROVISIONAL
class CoroutineEverywhere : public engine::Component {
public:
    static CoroutineEverywhere* Instance() {
        auto& host = PerWorld<Ref<CoroutineEverywhere>>();
        if (!host) {
            host = engine::CreateObject("CoroutineEverywhere").AddComponent<CoroutineEverywhere>();
        }
        return host.get();
    }
};

}  // namespace game
