#pragma once

#include <compare>
#include <cstddef>
#include <vector>

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"

namespace engine {

class Camera;
class Object;
class Sortable;

/// Puts a world's picture together: what the camera sees, then the UI, then the debug GUI. One to a world. It needs no
/// device, and does nothing in a frame that is not drawn.
class Compositor {
public:
    /// Subscribers add to the list, in screen pixels. They must not change the world.
    Event<DrawList&> OnDrawUi;
    Event<DrawList&> OnDrawDebugGui;

    /// The world as it stands; good until the world next changes.
    const DrawList& Compose();

private:
    /// A renderer or a sorting group.
    struct Item {
        struct Place {
            std::size_t group;  ///< The `creation` of the group that it is in; 0 for none.
            int layer;
            int order;
            float nearness;
            std::size_t creation;  ///< From 1.

            friend auto operator<=>(const Place&, const Place&) = default;
        };

        Place place;
        const Sortable* sortable;
        bool isGroup;
    };

    void Collect(const Camera& camera);
    [[nodiscard]] std::size_t GroupAround(const Object* object) const;
    void DrawGroup(std::size_t group, const Affine& worldToScreen);

    DrawList _list;
    std::vector<Item> _items;
    std::vector<Item> _groups;
};

}  // namespace engine
