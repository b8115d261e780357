/*
 * Answers point, box and ray queries by walking the list of enabled colliders, and turns input and
 * overlaps into handler calls. In the pointer phase a press picks one collider and keeps it until
 * the release, so drags and the release go to it wherever the finger moves. In the fixed step the
 * contacts are found first and then compared with those of the step before, so both halves must
 * run in that order.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Log.h"
#include "engine/physics/ColliderHandlers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

/// Calls `method` on each enabled handler beside the collider.
template <class Handler, class... Args>
void Tell(const Ref<Collider>& collider, void (Handler::*method)(Args&...), Args&... args) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; collider && i < collider->object().components().size(); ++i) {
        // The loop tests the collider and the count again before each step, since the handler just
        // called may have changed either.
        Component& component = *collider->object().components()[i];
        if (auto* handler = dynamic_cast<Handler*>(&component); handler != nullptr && component.IsActiveAndEnabled()) {
            Guarded([&] { (handler->*method)(args...); });
        }
    }
}

/// Rises towards the viewer.
std::pair<int, float> HeightOf(const Collider& collider) {
    // Pairs compare by sorting order first: order 1 at z 5 lies above order 0 at z -5. Within one
    // order the smaller z wins, hence the minus sign.
    return {SortingOrderOf(collider), -collider.transform().position().z};
}

}  // namespace

int SortingOrderOf(const Collider& collider) {
    const auto* renderer = collider.object().GetComponent<Renderer>();
    return renderer != nullptr ? renderer->sortingOrder : 0;
}

template <class Accepts>
Collider* Physics::Topmost(Vec2 point, Accepts accepts) const {
    Collider* top = nullptr;
    for (Collider* collider : _colliders) {
        // The strict comparison leaves the earlier collider in place when heights are equal.
        if (accepts(collider->object().layer) && collider->shape().Contains(point) &&
            (top == nullptr || HeightOf(*collider) > HeightOf(*top))) {
            top = collider;
        }
    }
    return top;
}

Collider* Physics::OverlapPoint(Vec2 point, const LayerMask& mask) const {
    return Topmost(point, [&mask](const std::string& layer) { return mask.Contains(layer); });
}

Collider* Physics::PressTargetAt(Vec2 point) const {
    return Topmost(point, [](const std::string& layer) { return layer != IgnoreRaycastLayer; });
}

std::vector<Collider*> Physics::OverlapPointAll(Vec2 point, const LayerMask& mask) const {
    // A box whose corners coincide is how Shape::Contains tests a point too, so both overloads
    // find the same colliders.
    return OverlapBoxAll({point, point}, mask);
}

void Physics::OverlapPointAll(Vec2 point, const LayerMask& mask, std::vector<Collider*>& found) const {
    found.clear();
    std::ranges::copy_if(_colliders, std::back_inserter(found), [&](const Collider* collider) {
        return mask.Contains(collider->object().layer) && collider->shape().Contains(point);
    });
}

std::vector<Collider*> Physics::OverlapBoxAll(const Rect& box, const LayerMask& mask) const {
    std::vector<Collider*> found;
    std::ranges::copy_if(_colliders, std::back_inserter(found), [&](const Collider* collider) {
        return mask.Contains(collider->object().layer) && collider->shape().Overlaps(box);
    });
    return found;
}

std::vector<RayHit> Physics::RaycastAll(Vec2 origin, Vec2 direction, float length, const LayerMask& mask) const {
    std::vector<RayHit> hits;
    for (Collider* collider : _colliders) {
        if (!mask.Contains(collider->object().layer)) {
            continue;
        }
        if (const std::optional<float> distance = collider->shape().Raycast(origin, direction, length)) {
            hits.push_back({collider, *distance});
        }
    }
    // Stable, so that hits at equal distance, such as several colliders around the origin at 0,
    // stay in the order of enabling.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

void Physics::Run(Phase phase) {
    if (phase == Phase::Pointer) {
        FollowFinger();
    } else if (phase == Phase::FixedStep) {
        FindContacts();
        ReportContacts();
    }
}

void Physics::FollowFinger() {
    const Input& input = TheInput();
    if (input.WasPressed()) {
        const Camera* camera = Camera::Showing();
        const bool reachesWorld = camera != nullptr && !TheUi().IsPointerOverUi();
        // Without a camera, or over the UI, this stores null, and Tell then does nothing for the
        // press, its drags or its release.
        _pressed = reachesWorld ? PressTargetAt(camera->ScreenToWorldPoint(input.pointerPosition())) : nullptr;
        Tell(_pressed, &PressHandler::OnPress);
    } else if (input.IsHeld()) {
        Tell(_pressed, &PressHandler::OnPressDrag);
    } else {
        // Reached in idle frames too. The exchange leaves null behind, so a release is told once.
        Tell(std::exchange(_pressed, nullptr), &PressHandler::OnPressRelease);
    }
}

void Physics::FindContacts() {
    // After the swap the last step's contacts are the earlier ones, and the list from the step
    // before that is emptied for reuse.
    _contacts.swap(_earlierContacts);
    _contacts.clear();
    for (Collider* trigger : _colliders) {
        // Contacts run one way, from trigger to other: two overlapping triggers that both have
        // handlers give two contacts, one for each side.
        if (!trigger->isTrigger || trigger->object().GetComponent<TriggerHandler>() == nullptr) {
            continue;
        }
        for (Collider* other : _colliders) {
            if (&other->object() != &trigger->object() && trigger->shape().Overlaps(other->shape())) {
                _contacts.push_back({trigger, other});
            }
        }
    }
}

void Physics::ReportContacts() {
    const auto report = [](const auto& those, const auto& without, void (TriggerHandler::*method)(Collider&)) {
        for (const Contact& contact : those) {
            // A contact found in both lists is reported by neither call. One whose other collider
            // is gone is passed over, since the handler takes it by reference.
            if (contact.other && std::ranges::find(without, contact) == without.end()) {
                Tell(contact.trigger, method, *contact.other);
            }
        }
    };
    // Exits go first: a trigger that passes from A to B in one step hears of leaving A before
    // entering B.
    report(_earlierContacts, _contacts, &TriggerHandler::OnTriggerExit);
    report(_contacts, _earlierContacts, &TriggerHandler::OnTriggerEnter);
}

}  // namespace engine
