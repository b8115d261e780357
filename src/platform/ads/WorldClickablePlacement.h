#pragma once

#include "engine/physics/ColliderHandlers.h"
#include "engine/scene/Component.h"

namespace platform {

/// Opens the advertiser's page when the player presses the colliders of its object, which carries an
/// `InScenePlacement`. The game switches it and those colliders off where clicks are not allowed.
class WorldClickablePlacement : public engine::Component, public engine::PressHandler {
public:
    void OnPress() override;
};

}  // namespace platform
