// On the first level a piece that comes near its target is pulled in, so that a newcomer need not be exact.
#include "core/levels/LevelManager.h"
#include "gameplay/pieces/PuzzlePiece.h"

namespace game {
namespace {

constexpr Vec2 MagnetWindow{2};

}  // namespace

bool PuzzlePiece::TryLevel1SnapMagnet(Vec3 currentPos) {
    const LevelManager* levels = LevelManager::Registered();
    const bool pulls = _enableLevel1SnapMagnet && levels != nullptr && levels->CurrentLevelIndex() == 0 &&
                       engine::Rect::Around(TargetPosition(), MagnetWindow).Contains(Vec2(currentPos));
    if (pulls) {
        SnapAndLock();
    }
    return pulls;
}

void PuzzlePiece::SnapAndLock() {
    Lock();
    Settle(_magnetSnapDuration);
    tween::Move(transform(), TargetPosition(), _magnetSnapDuration).Ease(Ease::OutBack).OnComplete(*this, [this] {
        OnSnapComplete();
    });
}

void PuzzlePiece::OnSnapComplete() {
    RestInPlace();
    OnLevel1MagnetSnapped().Raise();
}

}  // namespace game
