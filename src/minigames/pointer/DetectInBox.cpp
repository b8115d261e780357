/*
 * Reports a collider once it has lain under this object's position long enough. Each update
 * collects the colliders at that single point on the chosen layers and adds the frame's time to
 * each one's record in _detectedObjects.
 */
#include "minigames/pointer/DetectInBox.h"

#include "engine/physics/Physics.h"
#include "minigames/pointer/TargetOfDetectInBox.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<DetectInBox>("DetectInBox");

}  // namespace

void DetectInBox::Describe(engine::Fields& fields) {
    fields("layerMask", layerMask);
    fields("detectSeconds", detectSeconds);
    fields("OnDetectedEvent", OnDetectedEvent);
}

void DetectInBox::OnUpdate() {
    engine::ThePhysics().OverlapPointAll(Vec2(transform().position()), layerMask, _hits);
    for (engine::Collider* hit : _hits) {
        Dwell& dwell = DwellOf(*hit);
        // A collider is reported in the update after its time passes the limit. With a limit of 1
        // and frames of 0.5 seconds, the time reads 0.5, 1 and 1.5, and the fourth update reports.
        if (dwell.seconds <= detectSeconds) {
            dwell.seconds += Time().deltaTime();
        } else if (!std::exchange(dwell.reported, true)) {
            Report(*hit);
        }
    }
}

DetectInBox::Dwell& DetectInBox::DwellOf(engine::Collider& collider) {
    // A collider seen for the first time gets a new record.
    const auto known = std::ranges::find(_detectedObjects, Ref(&collider), &Dwell::collider);
    return known != _detectedObjects.end() ? *known : _detectedObjects.emplace_back(Dwell{collider});
}

void DetectInBox::Report(engine::Collider& collider) const {
    // The target component is optional; the callback and the event follow either way.
    if (const auto* target = collider.object().GetComponent<TargetOfDetectInBox>()) {
        target->Detected();
    }
    Call(OnDetected, collider);
    OnDetectedEvent.Raise(collider);
}

}  // namespace game
