/*
 * Carries out changes to an object tree: activity, destruction, parenting and order among
 * siblings. A change of activity or parent ends in Wake, which recomputes the cached activity of
 * the whole subtree before it refreshes the components there. An object changes owner by leaving
 * its sibling list through Release and passing as a unique_ptr to the hierarchy's Adopt.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/scene/Hierarchy.h"
#include "engine/scene/TimedCalls.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

auto Find(std::vector<std::unique_ptr<Object>>& objects, const Object* wanted) {
    return std::find_if(objects.begin(), objects.end(), [wanted](const auto& each) { return each.get() == wanted; });
}

}  // namespace

Object::~Object() { EndLife(); }

void Object::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) != active) {
        Wake();
    }
}

void Object::Destroy() {
    // The flag lets only the first call reach the hierarchy, so an object is doomed once however
    // often this is called.
    if (!std::exchange(_doomed, true)) {
        CurrentWorld().hierarchy().Doom(*this);
    }
}

void Object::DestroyAfter(float seconds) {
    PerWorld<TimedCalls>().Add(lifetime(), "Destroy", seconds, [this] { Destroy(); });
}

void Object::KeepAcrossScenes() {
    Object* root = this;
    // The mark is set on the root alone, so a later change of parent can leave the object in a
    // tree without it.
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    root->_kept = true;
}

void Object::StopKeepingAcrossScenes() {
    Object* root = this;
    while (root->_parent != nullptr) {
        root = root->_parent;
    }
    root->_kept = false;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (parent == _parent) {
        return;
    }
    // IsWithin also holds for the object itself, so this refuses both itself and its descendants
    // as parent; either would close a loop.
    if (parent != nullptr && parent->IsWithin(*this)) {
        throw std::logic_error("\"" + name + "\" cannot become a child of itself");
    }
    // World values depend on the chain of parents, so they are read before Release cuts it.
    const Vec3 position = _transform.position();
    const float rotation = _transform.rotation();
    const Vec3 scale = _transform.worldScale();

    CurrentWorld().hierarchy().Adopt(Release(), parent);
    if (keep == Keep::World) {
        _transform.SetPosition(position);
        _transform.SetRotation(rotation);
        const Vec3 above = parent != nullptr ? parent->_transform.worldScale() : Vec3(1);
        // A world scale of 2 under a parent of scale 4 becomes a local 0.5. A parent flattened to
        // 0 on either axis allows no such division, and the local scale stays.
        if (above.x != 0 && above.y != 0) {
            _transform.SetLocalScale(Vec2(scale) / Vec2(above));
        }
    }
    Wake();
}

bool Object::IsWithin(const Object& ancestor) const {
    return this == &ancestor || (_parent != nullptr && _parent->IsWithin(ancestor));
}

int Object::siblingIndex() const {
    auto& siblings = Hierarchy::SiblingsOf(*this);
    return static_cast<int>(Find(siblings, this) - siblings.begin());
}

void Object::SetSiblingIndex(int index) {
    auto& siblings = Hierarchy::SiblingsOf(*this);
    const auto from = Find(siblings, this);
    const auto to = siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Rotating only the stretch between the two places keeps the others in order: in A B C D,
    // moving B to 3 gives A C D B, and moving D to 1 gives A D B C.
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
}

void Object::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Object* Object::FindDescendant(std::string_view wanted) const {
    for (const auto& child : _children) {
        if (Object* found = child->name == wanted ? child.get() : child->FindDescendant(wanted)) {
            return found;
        }
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> component) {
    Component& attached = *_components.emplace_back(std::move(component));
    attached._object = this;
    attached.Refresh();
    return attached;
}

Object& Object::Adopt(std::unique_ptr<Object> child) {
    child->_parent = this;
    return *_children.emplace_back(std::move(child));
}

void Object::Wake() {
    UpdateActivity();
    // Listed first, since the callbacks may rearrange the tree.
    for (Component* component : GetComponentsInChildren<Component>(Among::All)) {
        component->Refresh();
    }
}

void Object::UpdateActivity() {
    // A root counts as active only inside a world, so everything in a detached tree, such as a
    // template, stays inactive.
    _activeInHierarchy = _activeSelf && (_parent != nullptr ? _parent->_activeInHierarchy : _rootOf != nullptr);
    for (const auto& child : _children) {
        child->UpdateActivity();
    }
}

std::unique_ptr<Object> Object::Release() {
    auto& siblings = Hierarchy::SiblingsOf(*this);
    const auto place = Find(siblings, this);
    // The pointer is moved out before the erase, which would otherwise destroy the object. The
    // caller must keep the result for the same reason.
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    _parent = nullptr;
    _rootOf = nullptr;
    return self;
}

Object& CreateObject(std::string name, Object* parent) {
    Object& object = CurrentWorld().hierarchy().Adopt(std::make_unique<Object>(std::move(name)), parent);
    object.Wake();
    return object;
}

}  // namespace engine
