/*
 * Moves a held piece to the finger and locks it once it is near its place, testing after every
 * move and again on release.
 */
#include "minigames/plate_rings/LV104DraggableRuntime.h"

namespace game {

void LV104DraggableRuntime::Setup(const LV104DraggableData& data, std::function<void(int)> onSnapped) {
    _data = data;
    _onSnapped = std::move(onSnapped);
}

void LV104DraggableRuntime::DragTo(Vec2 target) {
    transform().SetPosition(target);
    TrySnap();  // Which ends the drag at once.
}

bool LV104DraggableRuntime::TrySnap() {
    // The edge counts as near enough: with a radius of 0.5, a distance of 0.5 snaps. The lock test
    // keeps a piece from being reported twice.
    if (_isLocked || engine::Distance2D(transform().position(), _data.snapPosition) > _data.snapRadius) {
        return false;
    }
    transform().SetPosition(_data.snapPosition);
    LetGo();
    _isLocked = true;
    Call(_onSnapped, _data.snapID);
    return true;
}

}  // namespace game
