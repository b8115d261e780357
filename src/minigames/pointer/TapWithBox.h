#pragma once

#include "engine/scene/EditorEvent.h"
#include "minigames/pointer/InputController.h"

namespace engine {
class Collider;
}

namespace game {

/// Tells of a finger that comes down on its object's collider, whatever other collider lies above it.
class TapWithBox : public engine::Component {
public:
    engine::EditorEvent<> OnTapEvent;
    Callback OnTap;  ///< After the event.

    void Describe(engine::Fields& fields) override { fields("OnTapEvent", OnTapEvent); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    virtual void OnInput(const InputData& input);

private:
    Ref<engine::Collider> _collider2D;
};

}  // namespace game
