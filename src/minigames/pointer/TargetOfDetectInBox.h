#pragma once

#include "core/Engine.h"
#include "engine/scene/EditorEvent.h"

namespace game {

/// Hears that a `DetectInBox` has reported its object's collider.
class TargetOfDetectInBox : public engine::Component {
public:
    engine::EditorEvent<> OnDetected;

    void Describe(engine::Fields& fields) override;
    void Detected() const { OnDetected.Raise(); }
};

}  // namespace game
