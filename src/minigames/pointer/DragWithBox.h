#pragma once

#include "engine/scene/EditorEvent.h"
#include "minigames/common/Grip.h"
#include "minigames/pointer/InputController.h"

namespace engine {
class Collider;
class KinematicBody;
}  // namespace engine

namespace game {

/// Lets its object be dragged by its collider, when that is the one drawn highest where the finger pressed.
class DragWithBox : public engine::Component {
public:
    bool hasPhysics = false;  ///< Moves through the object's `KinematicBody`, if it has one.
    engine::EditorEvent<> OnStartDrag;

    void Describe(engine::Fields& fields) override;

    [[nodiscard]] bool IsDragging() const { return _grip.IsHolding(); }

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { _grip.Release(); }

    // These come for every drag, whoever is being dragged.
    virtual void OnInput(const InputData& input);
    /// Takes the object when the press was on it, and brings it under the finger at once: a quick finger may be far
    /// from it by the time the press counts as a drag.
    virtual void DragStart();
    virtual void Dragging();
    virtual void DragEnd() { _grip.Release(); }

private:
    Ref<engine::Collider> _collider2D;
    Ref<engine::KinematicBody> _rb;
    Grip _grip;
    Vec2 _pressedAt{0};  ///< Where the finger went down, in screen pixels.
};

}  // namespace game
