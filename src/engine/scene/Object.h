#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Hierarchy;

/// What stays as it is when an object gets another parent.
enum class Keep { Local, World };

/// Whether a search also looks at objects that are switched off.
enum class Among { Active, All };

/// A thing in a scene: a name, a place, components and children. Its parent owns it, or the world's hierarchy. Keep
/// one in a `Ref`; a pointer or reference is good until the end of the frame.
class Object : public Referable {
public:
    /// An object outside any world, as templates and scenes in waiting are. Game code calls `CreateObject`.
    explicit Object(std::string objectName) : name(std::move(objectName)) {}
    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::string name;
    std::string tag;
    std::string layer = "Default";

    Transform& transform() { return _transform; }
    [[nodiscard]] const Transform& transform() const { return _transform; }

    [[nodiscard]] bool activeSelf() const { return _activeSelf; }
    [[nodiscard]] bool activeInHierarchy() const { return _activeInHierarchy; }
    void SetActive(bool active);

    /// Removes the object and all below it at the end of the frame, or of the frame `seconds` of game time from now.
    void Destroy();
    void DestroyAfter(float seconds);
    [[nodiscard]] bool IsDoomed() const { return _doomed; }

    /// Lets this object survive scene loads, with the whole tree that it stands in.
    void KeepAcrossScenes();

    /// Undoes that: the next scene load removes the tree.
    void StopKeepingAcrossScenes();

    [[nodiscard]] Object* parent() const { return _parent; }
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& children() const { return _children; }

    /// Makes it the last child of `parent`, or a root when that is null.
    void SetParent(Object* parent, Keep keep = Keep::World);
    [[nodiscard]] bool IsWithin(const Object& ancestor) const;  ///< True for the object itself too.
    [[nodiscard]] int siblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The first object of that name below this one, depth first, switched on or not.
    [[nodiscard]] Object* FindDescendant(std::string_view wanted) const;

    /// On an active object the component is created before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    template <class T>
    [[nodiscard]] T* GetComponent() const {
        for (const auto& component : _components) {
            if (auto* found = dynamic_cast<T*>(component.get())) {
                return found;
            }
        }
        return nullptr;
    }

    template <class T>
    T& GetOrAddComponent() {
        T* found = GetComponent<T>();
        return found != nullptr ? *found : AddComponent<T>();
    }

    /// On this object or the nearest one above it.
    template <class T>
    [[nodiscard]] T* GetComponentInParent() const {
        T* found = GetComponent<T>();
        return found != nullptr || _parent == nullptr ? found : _parent->GetComponentInParent<T>();
    }

    /// On this object and below it, depth first.
    template <class T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(Among among = Among::Active) const {
        std::vector<T*> found;
        Collect(among, found);
        return found;
    }

    /// The same, added to the end of `found`: a caller that asks every frame keeps the vector and its memory.
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& found, Among among = Among::Active) const {
        Collect(among, found);
    }

    template <class T>
    [[nodiscard]] T* GetComponentInChildren(Among among = Among::Active) const {
        const std::vector<T*> found = GetComponentsInChildren<T>(among);
        return found.empty() ? nullptr : found.front();
    }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    Component& Attach(std::unique_ptr<Component> component);

    /// Takes in an object from outside any world as the last child. Nothing in it is created before `Wake`.
    Object& Adopt(std::unique_ptr<Object> child);

    /// Creates and enables what is active in this tree, in order, each component before the next.
    void Wake();

private:
    friend class Hierarchy;

    template <class T>
    void Collect(Among among, std::vector<T*>& found) const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) {
                found.push_back(match);
            }
        }
        for (const auto& child : _children) {
            if (among == Among::All || child->_activeSelf) {
                child->Collect(among, found);
            }
        }
    }

    std::unique_ptr<Object> Release();
    void UpdateActivity();

    Transform _transform{*this};
    Object* _parent = nullptr;
    Hierarchy* _rootOf = nullptr;  ///< Set for a root of a world.
    std::vector<std::unique_ptr<Component>> _components;
    std::vector<std::unique_ptr<Object>> _children;
    bool _activeSelf = true;
    bool _activeInHierarchy = false;
    bool _kept = false;
    bool _doomed = false;
};

/// A new, empty, active object at its parent's origin.
Object& CreateObject(std::string name, Object* parent = nullptr);

}  // namespace engine
