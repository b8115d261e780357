#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A strip along the bottom of the screen, such as a banner ad, that the game keeps clear of while it is shown: its
/// height becomes the world's reserved bottom. Strips shown together stand one on another, the first at the bottom.
/// Its canvas should cover the reserved bottom.
class ReservedStrip : public Component {
protected:
    void OnEnabled() override;
    void OnLateUpdate() override;
    void OnDisabled() override;
};

}  // namespace engine
