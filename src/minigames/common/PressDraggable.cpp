/*
 * Turns press events into a drag: a press takes hold through the grip and raises the sorting
 * order, drag events move the object, and LetGo ends both.
 */
#include "minigames/common/PressDraggable.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

void PressDraggable::OnCreated() {
    _sr = object().GetComponent<engine::SpriteRenderer>();
    _baseOrder = _sr ? _sr->sortingOrder : 0;
}

void PressDraggable::OnPress() {
    if (CanDrag()) {
        _grip.Take(transform(), PointerWorldPosition());
        // Counted from the stored base, not the current order, so repeated presses do not add up.
        SetOrder(_baseOrder + _lift);
    }
}

void PressDraggable::OnPressDrag() {
    if (IsDragging()) {
        DragTo(_grip.TargetFor(PointerWorldPosition()));
    }
}

void PressDraggable::OnPressRelease() {
    if (IsDragging()) {
        LetGo();
        OnDropped();
    }
}

void PressDraggable::LetGo() {
    _grip.Release();
    SetOrder(_baseOrder);
}

void PressDraggable::SetOrder(int order) {
    if (_sr) {
        _sr->sortingOrder = order;
    }
}

}  // namespace game
