/*
 * Owns the root objects and gives components their turns in the order of `_created`. Destruction
 * has two stages: Doom only records what is to go, and DestroyDoomed later runs the last callbacks
 * and frees it. Pointers in `_created` therefore stay valid while the callbacks of a turn run.
 */
#include "engine/scene/Hierarchy.h"

namespace engine {
namespace {

void CollectNamed(const std::vector<std::unique_ptr<Object>>& objects, std::string_view name, Among among,
                  std::vector<Object*>& found) {
    for (const auto& object : objects) {
        // Skips the whole subtree, as nothing below an inactive object is active.
        if (among == Among::Active && !object->activeSelf()) {
            continue;
        }
        if (object->name == name) {
            found.push_back(object.get());
        }
        CollectNamed(object->children(), name, among, found);
    }
}

}  // namespace

Object& Hierarchy::Adopt(std::unique_ptr<Object> object, Object* parent) {
    if (parent != nullptr) {
        return parent->Adopt(std::move(object));
    }
    object->_rootOf = this;
    return *_roots.emplace_back(std::move(object));
}

void Hierarchy::ReplaceScene(Object& scene) {
    for (const auto& root : _roots) {
        if (!root->_kept) {
            root->Destroy();
        }
    }
    // Not left to the end of the frame, so the old scene has had its last callbacks before the new
    // objects can be found.
    DestroyDoomed();

    // The whole scene is there to be found before its first component is created.
    std::vector<Object*> arrivals;
    // Release takes the child out of `scene`, so the front is another one each time and the loop
    // ends.
    while (!scene.children().empty()) {
        arrivals.push_back(&Adopt(scene.children().front()->Release(), nullptr));
        arrivals.back()->UpdateActivity();
    }
    // Walks `arrivals` because `_roots` also holds the kept roots and may grow while callbacks
    // run.
    for (Object* root : arrivals) {
        root->Wake();
    }
}

std::vector<Object*> Hierarchy::FindAll(std::string_view name, Among among) const {
    std::vector<Object*> found;
    CollectNamed(_roots, name, among, found);
    return found;
}

std::vector<std::unique_ptr<Object>>& Hierarchy::SiblingsOf(const Object& object) {
    // An object without a parent is found through `_rootOf`, which Adopt sets for roots.
    return object._parent != nullptr ? object._parent->_children : object._rootOf->_roots;
}

void Hierarchy::RunFirstFrames() {
    // Also for those that a first frame creates.
    for (std::size_t i = 0; i < _created.size(); ++i) {  // NOLINT(modernize-loop-convert)
        Component& component = *_created[i];
        // One that is not running is passed over and gets its first frame in a later call, once
        // enabled.
        if (component._running && !component._hadFirstFrame) {
            component._hadFirstFrame = true;
            Guarded([&component] { component.OnFirstFrame(); });
        }
    }
}

void Hierarchy::RunEnabled(void (Component::*callback)()) {
    // The count is fixed beforehand, so components created during this turn wait for the next. An
    // index is used because an addition may move the vector's storage.
    for (std::size_t i = 0, count = _created.size(); i < count; ++i) {
        Component& component = *_created[i];
        if (component._running && component._hadFirstFrame) {
            Guarded([&] { (component.*callback)(); });
        }
    }
}

void Hierarchy::DestroyDoomed() {
    // A callback may doom more, or add to a tree that is going; nothing is freed until all have had theirs.
    for (bool more = !_doomedObjects.empty() || !_doomedComponents.empty(); more;) {
        std::vector<Component*> going;
        for (const Ref<Component>& component : _doomedComponents) {
            going.push_back(component.get());
        }
        for (const Ref<Object>& object : _doomedObjects) {
            const std::vector<Component*> below = object->GetComponentsInChildren<Component>(Among::All);
            going.insert(going.end(), below.begin(), below.end());
        }
        std::erase_if(going, [](const Component* component) { return component->_tornDown; });
        for (Component* component : going) {
            // A component that is doomed both alone and with its object is listed twice; its
            // second TearDown returns at once.
            component->TearDown();
        }
        more = !going.empty();
    }
    if (_doomedObjects.empty() && _doomedComponents.empty()) {
        return;
    }

    // Must come before anything is freed, or the next turn would follow pointers to components
    // that are gone.
    std::erase_if(_created, [](const Component* component) { return component->_tornDown; });
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
        if (Component* doomed = component.get()) {
            std::erase_if(doomed->object()._components, [doomed](const auto& each) { return each.get() == doomed; });
        }
    }
    for (const Ref<Object>& object : std::exchange(_doomedObjects, {})) {
        // An object below another doomed one may have gone with it already.
        if (object) {
            // Hands over ownership, and dropping the result frees the object with all below it.
            object->Release();
        }
    }
}

void Hierarchy::DestroyAll() {
    for (const auto& root : _roots) {
        root->Destroy();
    }
    DestroyDoomed();
}

void Hierarchy::Drop() {
    _created.clear();
    _doomedObjects.clear();
    _doomedComponents.clear();
    _roots.clear();
}

Object* FindObject(std::string_view name) {
    const std::vector<Object*> found = CurrentWorld().hierarchy().FindAll(name);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
