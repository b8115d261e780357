#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"

namespace engine {

/// All the objects of a world, and the turns that their components take.
class Hierarchy {
public:
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& roots() const { return _roots; }

    /// Every component that has been created, oldest first.
    [[nodiscard]] const std::vector<Component*>& created() const { return _created; }

    /// Takes in an object from outside, below `parent` or as a root. Nothing in it is created before `Object::Wake`.
    Object& Adopt(std::unique_ptr<Object> object, Object* parent);

    /// Destroys every root that is not kept across scenes, and brings in the children of `scene` as roots.
    void ReplaceScene(Object& scene);

    /// Every object of that name, depth first.
    [[nodiscard]] std::vector<Object*> FindAll(std::string_view name, Among among = Among::Active) const;

private:
    friend class Component;
    friend class Object;
    friend class World;

    static std::vector<std::unique_ptr<Object>>& SiblingsOf(const Object& object);

    void Enlist(Component& component) { _created.push_back(&component); }
    void Doom(Object& object) { _doomedObjects.emplace_back(object); }
    void Doom(Component& component) { _doomedComponents.emplace_back(component); }

    void RunFirstFrames();
    void RunEnabled(void (Component::*callback)());

    template <class Notify>
    void NotifyActive(Notify notify) {
        for (std::size_t i = 0, count = _created.size(); i < count; ++i) {
            if (Component& component = *_created[i]; component.object().activeInHierarchy()) {
                Guarded([&] { notify(component); });
            }
        }
    }

    void DestroyDoomed();
    void DestroyAll();

    /// Frees everything without a callback, as the end of the process would.
    void Drop();

    std::vector<std::unique_ptr<Object>> _roots;
    std::vector<Component*> _created;  ///< In the order of creation, which is the order of their turns.
    std::vector<Ref<Object>> _doomedObjects;
    std::vector<Ref<Component>> _doomedComponents;
};

/// The first active object of that name in the current world.
Object* FindObject(std::string_view name);

/// Every such component on an active object of the current world, created yet or not, in place of what `found` held.
/// A caller that asks every frame keeps the vector, and with it its memory.
template <class T>
void FindComponents(std::vector<T*>& found, Among among = Among::Active) {
    found.clear();
    for (const auto& root : CurrentWorld().hierarchy().roots()) {
        if (among == Among::All || root->activeSelf()) {
            root->GetComponentsInChildren(found, among);
        }
    }
}

template <class T>
std::vector<T*> FindComponents(Among among = Among::Active) {
    std::vector<T*> found;
    FindComponents(found, among);
    return found;
}

template <class T>
T* FindComponent(Among among = Among::Active) {
    const std::vector<T*> found = FindComponents<T>(among);
    return found.empty() ? nullptr : found.front();
}

}  // namespace engine
