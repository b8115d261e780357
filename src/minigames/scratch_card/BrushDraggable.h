#pragma once

#include "minigames/pointer/DragWithBox.h"

namespace engine {
class ParticleEmitter;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ScratchCard;

/// A brush that clears its card's mud under its own pivot while it is dragged, with an effect while mud comes off.
/// It is drawn higher while it is held.
class BrushDraggable : public DragWithBox {
public:
    Ref<ScratchCard> scratchCard;
    Ref<engine::ParticleEmitter> scratchVFX;  ///< May be absent.

    void UpdateVFX(bool isOverMud);
    void StopVFX();

protected:
    void OnCreated() override;
    void DragStart() override;
    void Dragging() override;
    void DragEnd() override;

private:
    static constexpr int HeldLift = 10;

    Ref<engine::SpriteRenderer> _sr;
    int _baseOrder = 0;
};

}  // namespace game
