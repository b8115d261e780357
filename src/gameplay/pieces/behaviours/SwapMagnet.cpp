// Pieces that each have a home, and change homes when one is dragged near another's.
#include "core/data/MovableObjectData.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/pieces/PuzzlePiece.h"

namespace game {
namespace {

void ExchangeAlong(SwapAxis axis, Vec3& a, Vec3& b) {
    switch (axis) {
        case SwapAxis::OnlyX: std::swap(a.x, b.x); break;
        case SwapAxis::OnlyY: std::swap(a.y, b.y); break;
        case SwapAxis::Both: std::swap(a, b); break;
    }
}

}  // namespace

void PuzzlePiece::CheckSwapMagnet() {
    if (!_data->swapMagnet.enabled || IsLocked() || Level()._swapInProgress) {
        return;
    }
    const auto partner = std::ranges::find_if(AllPieces(), [this](const Ref<PuzzlePiece>& other) {
        return other.get() != this && other->_data && other->_data->swapMagnet.enabled && !other->IsLocked() &&
               engine::Distance2D(other->_spawnPosWorld, transform().position()) <= _data->swapMagnet.swapRadius;
    });
    if (partner != AllPieces().end()) {
        ExecuteSwap(*this, **partner);
    }
}

void PuzzlePiece::ExecuteSwap(PuzzlePiece& a, PuzzlePiece& b) {
    ExchangeAlong(a._data->swapMagnet.swapAxis, a._spawnPosWorld, b._spawnPosWorld);
    const float seconds = std::max(a._data->swapMagnet.snapDuration, b._data->swapMagnet.snapDuration);
    a.LeaveForNewStart(seconds, false);
    Level()._swapInProgress = b.LeaveForNewStart(seconds, true);
}

// Both moves take as long, and the second piece's ends last: then both are in their new places.
tween::Tween PuzzlePiece::LeaveForNewStart(float seconds, bool endsTheExchange) {
    _state = PieceState::Free;
    _isDraggingNormal = false;
    SetTouchable(false);
    Settle(seconds / 2);
    return tween::Move(transform(), _spawnPosWorld, seconds)
        .Ease(_data->swapMagnet.snapEase)
        .OnComplete(*this, [this, endsTheExchange] {
            SetTouchable(MayBeTouched());
            RestInPlace();
            if (endsTheExchange) {
                CheckFinalMoveableCondition();  // As a drop would: the last exchange may be the one that solves it.
            }
        });
}

void PuzzlePiece::GlideHome() {
    const SwapMagnetData& settings = _data->swapMagnet;
    Settle(settings.snapDuration / 2);
    // The drag may have taken it out of its decorations' range, or into it.
    tween::Move(transform(), _spawnPosWorld, settings.snapDuration).Ease(settings.snapEase).OnComplete(*this, [this] {
        UpdateDecorRegistration();
    });
}

}  // namespace game
