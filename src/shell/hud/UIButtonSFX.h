#pragma once

#include "core/Engine.h"

namespace game {

/// Gives the button on its object the common answer to a tap: a sound, a light vibration and a shake.
class UIButtonSFX : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

protected:
    void OnCreated() override;

private:
    void HandleClick();

    Ref<engine::Object> _shakeTarget;  ///< Without one, the button itself shakes.
};

}  // namespace game
