// A piece that is taken from the player at a certain spot, fades away, and may come back elsewhere.
#include "core/data/MovableObjectData.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/decor/LevelDisappearCounter.h"
#include "gameplay/pieces/PuzzlePiece.h"

namespace game {
namespace {

constexpr float ShrinkSeconds = 0.05F;

void RevealNext(const DisappearRevealData& settings) {
    if (LevelDisappearCounter* counter = LevelDisappearCounter::Instance()) {
        counter->OnObjectFadeInStarted(settings.revealFadeDuration);
    }
}

}  // namespace

void PuzzlePiece::CheckDisappearTrigger(Vec3 currentPos) {
    const DisappearRevealData& settings = _data->disappearReveal;
    // A distance equal to the radius still triggers. The flag keeps the sequence from starting
    // twice and is cleared by ReturnToStart.
    if (_disappearTriggered || !settings.enabled ||
        engine::Distance2D(currentPos, settings.disappearPosition) > settings.disappearRadius) {
        return;
    }
    _disappearTriggered = true;
    // Locking also clears _isDraggingNormal, without which OnLateUpdate would pull the piece away
    // from the spot set next.
    Lock();
    transform().SetPosition(AtDepth(settings.disappearPosition, settings.disappearPositionZ));
    StartRoutine(DisappearSequence());
}

Routine PuzzlePiece::DisappearSequence() {
    // Copied because the routine spans many frames, during which Initialize may replace the
    // record.
    const DisappearRevealData settings = _data->disappearReveal;
    if (settings.fadeDelay > 0) {
        co_await engine::Seconds(settings.fadeDelay);
    }
    tween::Kill(transform());
    if (_enableDragScale) {
        tween::Scale(transform(), 1, ShrinkSeconds);
    }
    // Waited for even when scaling is off, so the fade begins at the same moment either way.
    co_await engine::Seconds(ShrinkSeconds);

    // Ends a fade from the lift that may still be running towards _dragAlpha and would compete
    // with this one.
    tween::Kill(*_spriteRenderer);
    tween::Fade(*_spriteRenderer, 0, settings.disappearFadeDuration).Ease(Ease::InQuad);
    co_await engine::Seconds(settings.disappearFadeDuration);
    if (!settings.useFadeInPosition) {
        RevealNext(settings);
        object().SetActive(false);
        co_return;
    }

    // The picture is exchanged while the piece is fully transparent, so the change is not seen.
    if (settings.spriteOnFadeIn) {
        _spriteRenderer->sprite = settings.spriteOnFadeIn;
    }
    const Vec3 destination = AtDepth(settings.fadeInPosition, settings.fadeInPositionZ);
    if (settings.moveToFadeInDuration > 0) {
        tween::Move(transform(), destination, settings.moveToFadeInDuration).Ease(Ease::InOutSine);
        co_await engine::Seconds(settings.moveToFadeInDuration);
    } else {
        transform().SetPosition(destination);
    }
    tween::Fade(*_spriteRenderer, 1, settings.fadeInDuration).Ease(Ease::OutQuad);
    // Called as the fade in starts, without waiting for its end. The sequence does not unlock the
    // piece, so BeginDrag still refuses it after its return.
    RevealNext(settings);
}

}  // namespace game
