// Pieces that are tapped instead of dragged.
#include "core/data/MovableObjectData.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/pieces/PuzzlePiece.h"

namespace game {
namespace {

// A flight of 2 seconds gives Settle 0.6 seconds.
constexpr float SettlingShareOfFlight = 0.3F;

}  // namespace

// With three required taps the first two only count and the third launches; zero or one launches
// at the first. Once launched, further taps are not even counted.
void PuzzlePiece::HandleTapToLaunch() {
    const TapToLaunchData& launch = _data->tapToLaunch;
    if (_launchTriggered || ++_tapCount < launch.requiredTaps) {
        return;
    }
    _launchTriggered = true;
    Lock();
    Settle(launch.moveDuration * SettlingShareOfFlight);
    tween::Move(transform(), AtDepth(launch.targetPosition, launch.targetPositionZ), launch.moveDuration)
        .Ease(launch.moveEase)
        .OnComplete(*this, [this] {
            RestInPlace();
            // Checked on landing, because MeetsCondition measures from where the transform is now,
            // and in flight that is not yet the target.
            CheckFinalMoveableCondition();
        });
}

void PuzzlePiece::HandleTapToChangeSprite() {
    _spriteToggled = !_spriteToggled;
    _spriteRenderer->sprite = _spriteToggled ? _data->tapToChangeSprite.altSprite : _data->sprite;
}

}  // namespace game
