/*
 * Builds a frame's draw list from what the showing camera sees, then the UI, then the debug GUI.
 * Collect puts renderers and sorting groups into one array, sorted by enclosing group first, so
 * that the members of a group form one unbroken run. DrawGroup draws a run and calls itself where
 * a nested group has its place among its siblings. The numbers that tie members to groups are
 * given out anew by each Collect.
 */
#include "engine/render/Compositor.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingGroup.h"
#include "engine/scene/Hierarchy.h"

namespace engine {

const DrawList& Compositor::Compose() {
    const Vec2 screenSize = CurrentWorld().screenSize();
    if (const Camera* camera = Camera::Showing()) {
        _list.Reset(screenSize, camera->backgroundColor);
        Collect(*camera);
        DrawGroup(0, camera->WorldToScreen());
    } else {
        _list.Reset(screenSize);
    }
    Guarded([this] { OnDrawUi.Raise(_list); });
    const std::size_t beforeDebugGui = _list.shapes().size();
    Guarded([this] { OnDrawDebugGui.Raise(_list); });
    // Its widgets are not compared from frame to frame: while it shows anything, the frame is drawn whole.
    if (_list.shapes().size() != beforeDebugGui) {
        _list.DrawWhole();
    }
    return _list;
}

void Compositor::Collect(const Camera& camera) {
    _items.clear();
    _groups.clear();
    const auto add = [this](const Sortable& sortable, bool isGroup) {
        const float depth = sortable.transform().position().z;
        // A depth that is not a number would leave the sort without an order.
        const float nearness = std::isnan(depth) ? 0 : -depth;
        // The group stays 0 until all items are known. Numbering from 1 keeps 0 free for "no
        // group", and as no two numbers are equal, ties always resolve the same way although
        // std::sort is not stable.
        _items.push_back(
            {{0, sortable.LayerRank(), sortable.sortingOrder, nearness, _items.size() + 1}, &sortable, isGroup});
    };
    for (const Component* component : CurrentWorld().hierarchy().created()) {
        if (!component->IsActiveAndEnabled()) {
            continue;
        }
        if (const auto* renderer = dynamic_cast<const Renderer*>(component)) {
            if (renderer->IsVisible() && camera.cullingMask.Contains(renderer->object().layer)) {
                add(*renderer, false);
            }
        } else if (const auto* group = dynamic_cast<const SortingGroup*>(component)) {
            add(*group, true);
            // A copy, since sorting moves the items; only its object and its `creation` are read
            // later.
            _groups.push_back(_items.back());
        }
    }
    // A second pass, because a group may have been created after its members.
    for (Item& item : _items) {
        const Object& object = item.sortable->object();
        // A group looks from its parent upwards: from its own object it would find itself, and no
        // run that is drawn would contain it.
        item.place.group = GroupAround(item.isGroup ? object.parent() : &object);
    }
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) { return a.place < b.place; });
}

std::size_t Compositor::GroupAround(const Object* object) const {
    for (; object != nullptr; object = object->parent()) {
        // The climb stops at the nearest group, so nested groups stay nested. An inactive one is
        // not in the list, and its members fall to the next group above.
        for (const Item& group : _groups) {
            if (&group.sortable->object() == object) {
                return group.place.creation;
            }
        }
    }
    return 0;
}

void Compositor::DrawGroup(std::size_t group, const Affine& worldToScreen) {
    // The binary search relies on the sort by group: with groups 0, 0, 3, 3, 5, asking for 3
    // starts at index 2 and the loop ends at index 4.
    auto item = std::partition_point(_items.begin(), _items.end(),
                                     [group](const Item& other) { return other.place.group < group; });
    for (; item != _items.end() && item->place.group == group; ++item) {
        if (item->isGroup) {
            DrawGroup(item->place.creation, worldToScreen);
        } else {
            Guarded([&] { static_cast<const Renderer*>(item->sortable)->Draw(_list, worldToScreen); });
        }
    }
}

}  // namespace engine
