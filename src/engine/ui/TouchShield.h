#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Keeps the finger from everything but the canvases while it is on. A graphic stops touches only for the graphics and
/// colliders behind it; code that follows the finger itself needs this.
class TouchShield : public Component {
protected:
    void OnEnabled() override;
};

}  // namespace engine
