/*
 * Reads scenes into detached trees and puts them in place of the current one, at once through Load
 * or in the background through LoadAsync, whose result Run picks up in a later Background phase.
 * One load at most is pending in _incoming. Both ways end in Activate.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/scene/Hierarchy.h"
#include "engine/scene/ObjectReader.h"

namespace engine {
namespace {

std::string PathOf(const std::string& scene) { return "scenes/" + scene + ".scene.json"; }

/// A load's result is constant, and the objects must be taken out of it.
using SceneInWaiting = std::unique_ptr<Object>;

}  // namespace

float SceneLoad::progress() const {
    if (_activated) {
        return 1;
    }
    return _files->result ? ReadyProgress : 0;
}

void SceneLoader::Load(const std::string& name) {
    Assets& assets = CurrentWorld().assets();
    if (_incoming && _incoming->_name == name) {
        // Taken out before it is finished, so Run cannot activate it a second time and a failure
        // leaves nothing pending.
        const std::shared_ptr<SceneLoad> load = std::exchange(_incoming, nullptr);
        assets.Finish(load->_files);
        if (load->Failed()) {
            throw ContentError(load->_files->error);
        }
        load->_activated = true;
        // The shared pointer leads to a constant unique_ptr, but the Object behind that is not
        // constant and can give up its children.
        Activate(*load, **std::static_pointer_cast<const SceneInWaiting>(load->_files->result));
        return;
    }
    std::unique_ptr<Object> scene;
    assets.Gather([&] { scene = ReadScene(assets, PathOf(name)); });
    SceneLoad loaded;
    loaded._name = name;
    Activate(loaded, *scene);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(const std::string& name) {
    Assets& assets = CurrentWorld().assets();
    _incoming = std::make_shared<SceneLoad>();
    _incoming->_name = name;
    _incoming->_files =
        assets.Enqueue([&assets, name] { return std::make_shared<SceneInWaiting>(ReadScene(assets, PathOf(name))); });
    return _incoming;
}

std::shared_ptr<SceneLoad> SceneLoader::ReloadAsync() {
    std::shared_ptr<SceneLoad> load = LoadAsync(_activeScene);
    load->_afresh = true;
    return load;
}

void SceneLoader::Run(Phase phase) {
    // A finished load that may not activate yet stays in _incoming and is looked at again in each
    // Background phase.
    if (phase != Phase::Background || !_incoming || !_incoming->_files->done) {
        return;
    }
    if (_incoming->Failed()) {
        Log::Error("The scene \"{}\" cannot be loaded: {}", _incoming->_name, _incoming->_files->error);
        _incoming.reset();
    } else if (_incoming->allowActivation) {
        const std::shared_ptr<SceneLoad> load = std::exchange(_incoming, nullptr);
        load->_activated = true;
        Activate(*load, **std::static_pointer_cast<const SceneInWaiting>(load->_files->result));
    }
}

void SceneLoader::Activate(const SceneLoad& load, Object& scene) {
    if (load._afresh) {
        // The marks must go before ReplaceScene, which would otherwise spare these objects. Those
        // already destroyed have left an empty Ref.
        for (const Ref<Object>& arrival : _arrivals) {
            if (arrival) {
                arrival->StopKeepingAcrossScenes();
            }
        }
    }
    _arrivals.clear();
    // Noted while the children still belong to the loaded tree, since ReplaceScene takes them out.
    for (const auto& child : scene.children()) {
        _arrivals.emplace_back(*child);
    }
    _activeScene = load._name;
    CurrentWorld().hierarchy().ReplaceScene(scene);
    OnSceneLoaded.Raise(_activeScene);
}

}  // namespace engine
