#pragma once

#include "core/Engine.h"
#include "engine/physics/ColliderHandlers.h"

namespace game {

/// Tells its flip card of a press on the card's collider.
class LV101CardTapper : public engine::Component, public engine::PressHandler {
public:
    void Setup(Callback onTap) { _onTap = std::move(onTap); }

    void OnPress() override { Call(_onTap); }

private:
    Callback _onTap;
};

}  // namespace game
