#pragma once

#include <functional>
#include <vector>

#include "core/Engine.h"
#include "engine/scene/EditorEvent.h"
#include "engine/scene/LayerMask.h"

namespace engine {
class Collider;
}

namespace game {

/// Reports, once each, the colliders that have covered its object's position for long enough. Visits add up.
class DetectInBox : public engine::Component {
public:
    engine::LayerMask layerMask;
    float detectSeconds = 0;

    // In this order, after the collider's own `TargetOfDetectInBox`.
    std::function<void(engine::Collider&)> OnDetected;
    engine::EditorEvent<engine::Collider&> OnDetectedEvent;

    void Describe(engine::Fields& fields) override;

protected:
    void OnUpdate() override;

private:
    struct Dwell {
        Ref<engine::Collider> collider;
        float seconds = 0;
        bool reported = false;
    };

    Dwell& DwellOf(engine::Collider& collider);
    void Report(engine::Collider& collider) const;

    std::vector<Dwell> _detectedObjects;
    std::vector<engine::Collider*> _hits;  ///< Scratch space within a frame.
};

}  // namespace game
