#pragma once

#include "core/Engine.h"
#include "engine/physics/ColliderHandlers.h"
#include "minigames/common/Grip.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

/// Base of what follows the finger from a press on its collider, drawn higher while it is held. The object must carry
/// its renderer, with its sorting order, before this is added.
class PressDraggable : public engine::Component, public engine::PressHandler {
public:
    [[nodiscard]] bool IsDragging() const { return _grip.IsHolding(); }

    void OnPress() override;
    void OnPressDrag() override;
    void OnPressRelease() override;

protected:
    /// `lift` is added to the sorting order while the object is held.
    explicit PressDraggable(int lift) : _lift(lift) {}

    void OnCreated() override;
    void OnDisabled() override { LetGo(); }

    [[nodiscard]] virtual bool CanDrag() const { return true; }

    /// In each held frame, with the world point at which the finger wants the object.
    virtual void DragTo(Vec2 target) { transform().SetPosition(target); }

    /// After the finger has lifted from a drag; not after `LetGo`.
    virtual void OnDropped() {}

    /// Ends the drag, though the finger may still be down.
    void LetGo();

    Ref<engine::SpriteRenderer> _sr;

private:
    void SetOrder(int order);

    Grip _grip;
    int _lift;
    int _baseOrder = 0;
};

}  // namespace game
