#pragma once

#include <optional>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Moves its object, and so its colliders, in time with the fixed steps. Nothing pushes it and nothing stops it.
class KinematicBody : public Component {
public:
    /// The object stands at this world point from the next fixed step on, at the depth that it has.
    void MovePosition(Vec2 position) { _target = position; }

protected:
    void OnFixedStep() override;
    void OnDisabled() override { _target.reset(); }

private:
    std::optional<Vec2> _target;
};

}  // namespace engine
