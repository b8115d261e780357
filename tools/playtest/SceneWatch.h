// What a player would see change in the game.
#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class Object;
}

namespace playtest {

/// Looks at the scene after each frame that it is shown, and tells what has moved, turned, grown, shown, hidden or
/// changed its picture or colour, what came in, and whether the game's state, the level or the story has changed. The
/// canvases are not part of the scene.
class SceneWatch {
public:
    /// Takes what the scene shows now as the start.
    SceneWatch();

    /// After a frame.
    void Look();

    /// What has changed since the start and was not forgiven, once each, in the order first seen: "Crate moved".
    [[nodiscard]] const std::vector<std::string>& changes() const { return _changes; }

    /// What has changed so far is the scene's own life, such as a moth that flutters: from now on, a change of the
    /// same kind to the same thing is not told.
    void ForgiveChanges();

private:
    struct Seen {
        std::string name;
        bool shown = false;
        engine::Vec2 position{0};
        float angle = 0;
        engine::Vec2 scale{1};
        const void* picture = nullptr;
        engine::Color color;
    };
    using Key = std::pair<const void*, std::string>;  ///< A thing of the scene, or none for the game, and what changed.

    static std::map<const engine::Object*, Seen> LookAtScene();
    static std::map<std::string, std::string> LookAtGame();
    void Compare(const Seen& before, const Seen& now, const engine::Object* object);
    void Note(const void* thing, const std::string& what, const std::string& told);

    std::map<const engine::Object*, Seen> _scene;
    std::map<std::string, std::string> _game;
    std::set<Key> _changed;
    std::set<Key> _forgiven;
    std::vector<std::string> _changes;
};

}  // namespace playtest
