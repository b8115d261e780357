#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/LoadHandle.h"
#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/scene/System.h"

namespace engine {

class Object;

/// A scene on its way in.
class SceneLoad {
public:
    static constexpr float ReadyProgress = 0.9F;

    /// While false, the loaded scene waits at `ReadyProgress`.
    bool allowActivation = true;

    /// 0 while the files are read, 1 once the scene is active.
    [[nodiscard]] float progress() const;
    [[nodiscard]] bool IsDone() const { return _activated || Failed(); }
    [[nodiscard]] bool Failed() const { return _files->done && !_files->error.empty(); }

private:
    friend class SceneLoader;

    std::string _name;
    std::shared_ptr<LoadState> _files;
    bool _activated = false;
    bool _afresh = false;
};

/// Replaces the world's scene by the one in scenes/NAME.scene.json. Objects kept across scenes stay.
class SceneLoader : public System {
public:
    /// Loads and activates at once, finishing the load of that scene in the background if one is under way. Not for
    /// use within a frame. Throws `ContentError`.
    void Load(const std::string& name);

    /// Loads in the background and activates early in a frame; a failure is logged. It replaces a load in progress.
    std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);

    /// Loads the active scene again in the background, afresh: what it has kept across scenes goes with it, so that its
    /// objects start anew instead of giving way to the ones that were kept.
    std::shared_ptr<SceneLoad> ReloadAsync();

    [[nodiscard]] const std::string& activeScene() const { return _activeScene; }

    /// After a scene has become active, with its name.
    Event<const std::string&> OnSceneLoaded;

    void Run(Phase phase) override;

private:
    void Activate(const SceneLoad& load, Object& scene);

    std::string _activeScene;
    std::vector<Ref<Object>> _arrivals;  ///< The objects that came with the active scene, as far as they remain.
    std::shared_ptr<SceneLoad> _incoming;
};

}  // namespace engine
