#pragma once

#include "app/Settings.h"
#include "engine/scene/World.h"

namespace app {

/// One run of the game: a world with the desktop form of every outside service. The window, playtest and the tests all
/// put it together here. Dropped without `World::Quit`, it saves nothing.
class Application {
public:
    Application(engine::WorldOptions options, const Settings& settings);

    /// Begins reading the first scene in the background, for `Start` to finish.
    void ReadAhead();

    /// Brings in the first scene. Throws `ContentError`.
    void Start();

    engine::World& world() { return _world; }

private:
    void InstallDevice(const Settings& settings);

    engine::World _world;
};

}  // namespace app
