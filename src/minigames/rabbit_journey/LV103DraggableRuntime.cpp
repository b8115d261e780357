/*
 * Moves an item with the finger and snaps it into a free slot of its number, telling the callback
 * given to Setup. The slots are shared by a world's items, and it is the callback's receiver that
 * marks one as taken.
 */
#include "minigames/rabbit_journey/LV103DraggableRuntime.h"

#include "engine/render/SpriteRenderer.h"

namespace game {

std::vector<std::shared_ptr<LV103SlotRuntime>>& LV103DraggableRuntime::AllSlots() { return PerWorld<Shared>().slots; }

void LV103DraggableRuntime::Setup(int snapID, engine::SpriteRenderer& renderer, SnapCallback onSnapped) {
    _snapID = snapID;
    _sr = renderer;
    _onSnapped = std::move(onSnapped);
}

void LV103DraggableRuntime::SetSprite(const engine::SpriteRef& sprite) {
    if (_sr) {
        _sr->sprite = sprite;
    }
}

void LV103DraggableRuntime::DragTo(Vec2 target) {
    transform().SetPosition(target);
    if (TrySnap()) {
        LetGo();
    }
}

bool LV103DraggableRuntime::TrySnap() {
    for (const std::shared_ptr<LV103SlotRuntime>& slot : AllSlots()) {
        if (slot->isSnapped || slot->data.snapID != _snapID ||
            engine::Distance2D(transform().position(), slot->data.position) > slot->data.snapRadius) {
            continue;
        }
        transform().SetPosition(slot->data.position);
        // Locked before the callback, so that the callback sees the item in its final place and
        // state.
        _isLocked = true;
        if (_onSnapped) {
            _onSnapped(_snapID, *this);
        }
        return true;
    }
    return false;
}

}  // namespace game
