/*
 * Adds erasing, a raised sorting order and an effect to DragWithBox's drag. DragStart and Dragging
 * call the base first and then ask IsDragging, because reports arrive for drags of other objects
 * too.
 */
#include "minigames/scratch_card/BrushDraggable.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "minigames/scratch_card/ScratchCard.h"

namespace game {

void BrushDraggable::OnCreated() {
    DragWithBox::OnCreated();
    _sr = object().GetComponent<engine::SpriteRenderer>();
    if (_sr) {
        _baseOrder = _sr->sortingOrder;
    }
}

void BrushDraggable::DragStart() {
    // The base already runs this class's Dragging through the virtual call, so the first erasure
    // happens before the sorting order rises.
    DragWithBox::DragStart();
    if (IsDragging() && _sr) {
        _sr->sortingOrder = _baseOrder + HeldLift;
    }
}

void BrushDraggable::Dragging() {
    DragWithBox::Dragging();
    if (!IsDragging()) {
        return;
    }
    const bool erased = scratchCard && scratchCard->EraseAtWorldPos(transform().position());
    UpdateVFX(erased);
}

void BrushDraggable::DragEnd() {
    DragWithBox::DragEnd();
    if (_sr) {
        _sr->sortingOrder = _baseOrder;
    }
    StopVFX();
}

void BrushDraggable::UpdateVFX(bool isOverMud) {
    if (!scratchVFX) {
        return;
    }
    scratchVFX->transform().SetPosition(transform().position());
    if (isOverMud) {
        // Play and Stop are called just on a change, not on each frame of a stroke.
        if (!scratchVFX->IsPlaying()) {
            scratchVFX->Play();
        }
    } else {
        StopVFX();
    }
}

void BrushDraggable::StopVFX() {
    if (scratchVFX && scratchVFX->IsPlaying()) {
        scratchVFX->Stop();
    }
}

}  // namespace game
