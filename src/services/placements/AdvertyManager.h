// PROVISIONAL: only what the ad manager calls.
#pragma once

#include "core/Engine.h"

namespace game {

/// Runs the SDK of the ad placements inside a level's scene.
class AdvertyManager : public engine::Component {
public:
    /// Null while no scene holds one.
    static AdvertyManager* Instance() { return nullptr; }

    void Initialize(bool /*consented*/, bool /*coppa*/) {}
    void Shutdown() {}
};

}  // namespace game
