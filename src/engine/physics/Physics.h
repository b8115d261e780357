#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/System.h"
#include "engine/scene/World.h"

namespace engine {

struct RayHit {
    Collider* collider;
    float distance;  ///< 0 for a ray that starts inside.
};

/// The enabled colliders of a world: it answers queries, which see every move at once, and tells the handlers of
/// presses and triggers. Lists come in the order in which the colliders were enabled.
class Physics : public System {
public:
    /// The layer whose colliders never take a press.
    static constexpr std::string_view IgnoreRaycastLayer = "Ignore Raycast";

    /// Of the colliders at the point, the one whose object is drawn on top; the earliest among equals.
    [[nodiscard]] Collider* OverlapPoint(Vec2 point, const LayerMask& mask = LayerMask::Everything()) const;
    [[nodiscard]] std::vector<Collider*> OverlapPointAll(Vec2 point,
                                                         const LayerMask& mask = LayerMask::Everything()) const;

    /// For those who ask every frame: refills `found`, and so need not allocate.
    void OverlapPointAll(Vec2 point, const LayerMask& mask, std::vector<Collider*>& found) const;

    [[nodiscard]] std::vector<Collider*> OverlapBoxAll(const Rect& box,
                                                       const LayerMask& mask = LayerMask::Everything()) const;

    /// Nearest first. `direction` is a unit vector.
    [[nodiscard]] std::vector<RayHit> RaycastAll(Vec2 origin, Vec2 direction, float length,
                                                 const LayerMask& mask = LayerMask::Everything()) const;

    /// The collider that a press on this point of the world would go to.
    [[nodiscard]] Collider* PressTargetAt(Vec2 point) const;

    void Run(Phase phase) override;

private:
    friend class Collider;

    struct Contact {
        Ref<Collider> trigger;
        Ref<Collider> other;

        friend bool operator==(const Contact&, const Contact&) = default;
    };

    void Add(Collider& collider) { _colliders.push_back(&collider); }
    void Remove(Collider& collider) { std::erase(_colliders, &collider); }

    template <class Accepts>
    [[nodiscard]] Collider* Topmost(Vec2 point, Accepts accepts) const;

    void FollowFinger();
    void FindContacts();
    void ReportContacts();

    std::vector<Collider*> _colliders;  ///< Each leaves when it is disabled, so none dangles.
    Ref<Collider> _pressed;
    std::vector<Contact> _contacts;
    std::vector<Contact> _earlierContacts;
};

inline Physics& ThePhysics() { return PerWorld<Physics>(); }

/// The sorting order of the renderer on the collider's object; 0 without one.
int SortingOrderOf(const Collider& collider);

}  // namespace engine
