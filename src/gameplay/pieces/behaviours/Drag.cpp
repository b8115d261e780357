// How a piece answers the finger, and the ordinary drag: lifted, following with a lag, dropped where it is.
#include "core/audio/AudioManager.h"
#include "core/data/MovableObjectData.h"
#include "engine/render/SpriteRenderer.h"
#include "gameplay/input/DragBoundsProvider.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "gameplay/pieces/SnapZoneRegistry.h"

namespace game {
namespace {

constexpr float ConsumedFadeSeconds = 0.3F;

}  // namespace

void PuzzlePiece::BeginDrag(Vec3 worldTouchPos) {
    if (!_data || IsLocked() || !CanInteract()) {
        return;
    }
    PlayTouchSound();
    // The first match wins: a record with both tapToLaunch and rotateOnly enabled launches and
    // does not rotate.
    if (_data->tapToLaunch.enabled) {
        HandleTapToLaunch();
    } else if (_data->tapToChangeSprite.enabled) {
        HandleTapToChangeSprite();
    } else if (_binocular) {
        // A touch outside the lens leaves the piece Free, so OnDrag and EndDrag ignore the rest of
        // that gesture.
        if (_binocular->IsInLens(worldTouchPos)) {
            _binocular->Begin(Vec2(worldTouchPos));
            Grab();
        }
    } else if (_data->rotateOnly) {
        BeginRotation(worldTouchPos);
    } else {
        BeginOrdinaryDrag(worldTouchPos);
    }
}

void PuzzlePiece::OnDrag(Vec3 worldTouchPos) {
    if (_state != PieceState::Dragging) {
        return;
    }
    // PlayTouchSound is silent while this flag is set, so moving the piece arms the sound for the
    // next touch.
    _tapSoundPlayed = false;
    if (_binocular) {
        _binocular->Drag(transform(), Vec2(worldTouchPos));
    } else if (_data->rotateOnly) {
        RotateTowards(worldTouchPos);
    } else {
        DragTo(worldTouchPos);
    }
}

void PuzzlePiece::EndDrag() {
    if (_state != PieceState::Dragging) {
        return;
    }
    _state = PieceState::Free;
    _isDraggingNormal = false;
    // The drop removes the boost but keeps the generation: with a base of 10 and a boost of 1, the
    // third lift shows at 14 while held and at 13 afterwards.
    _spriteRenderer->sortingOrder = ClampedOrder(_myGeneration);
    if (_binocular) {
        // The velocity is kept on purpose of the glide, which OnUpdate runs once the piece is
        // Free. Nothing needs settling, because Grab starts no tween.
        return;
    }
    if (_data->swapMagnet.enabled) {
        GlideHome();
    } else {
        Settle(_liftDuration);
        UpdateDecorRegistration();
    }
    CheckFinalMoveableCondition();
}

void PuzzlePiece::OnUpdate() {
    if (_binocular && IsFree()) {
        _binocular->Glide(transform());
    }
}

void PuzzlePiece::OnLateUpdate() {
    if (_isDraggingNormal) {
        // The exponential makes the lag independent of the frame rate: at a speed of 30 a frame of
        // 1/60 s covers about 39% of the gap, and two of them cover the same 63% as one of 1/30 s.
        const float share = engine::Clamp01(1 - std::exp(-_dragLerpSpeed * Time().deltaTime()));
        transform().SetPosition(engine::Lerp(transform().position(), _dragTargetPos, share));
    }
}

void PuzzlePiece::PlayTouchSound() {
    if (_data->tapSound == PieceTapSound::None || std::exchange(_tapSoundPlayed, true)) {
        return;
    }
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->PlayPieceTapSound(_data->tapSound, _data->customTapClip);
    }
}

void PuzzlePiece::Grab() {
    _state = PieceState::Dragging;
    _myGeneration = ++Level()._dragGeneration;
    _spriteRenderer->sortingOrder = ClampedOrder(_myGeneration + _dragSortingBoost);
}

void PuzzlePiece::Lift() {
    Grab();
    // Stops a settling tween from an earlier drop, which would work against the new scale and
    // fade.
    KillTweens();
    if (_enableDragScale) {
        tween::Scale(transform(), _dragScale, _liftDuration).Ease(Ease::OutQuad);
    }
    tween::Fade(*_spriteRenderer, _dragAlpha, _liftDuration);
}

void PuzzlePiece::Settle(float seconds) {
    KillTweens();
    if (_enableDragScale) {
        tween::Scale(transform(), 1, seconds).Ease(Ease::OutQuad);
    }
    tween::Fade(*_spriteRenderer, 1, seconds);
}

void PuzzlePiece::BeginOrdinaryDrag(Vec3 finger) {
    Lift();
    // Aiming at the piece's own position keeps it still in OnLateUpdate until the first OnDrag.
    _dragTargetPos = transform().position();
    // Keeps the grip point: a piece at x 4 touched at x 5 gets -1, so a finger at x 7 aims it at
    // 6. The finger's depth is left out.
    _dragOffset = Vec3(Vec2(_dragTargetPos - finger), 0);
    _isDraggingNormal = true;
}

void PuzzlePiece::DragTo(Vec3 finger) {
    _dragTargetPos = Vec3(Vec2(finger + _dragOffset), transform().position().z);
    if (DragBoundsProvider* area = DragBoundsProvider::Instance()) {
        // Clamped before the checks below, so those that take the target see a position within the
        // allowed area.
        _dragTargetPos = area->ClampPosition(_dragTargetPos, Col());
    }
    // Once one of these has taken the piece, the later checks must not act on it as well.
    if (TryEnterSnapZone() || TryLevel1SnapMagnet(_dragTargetPos)) {
        return;
    }
    CheckDisappearTrigger(_dragTargetPos);
    CheckSwapMagnet();
    UpdateDecorRegistration();
}

bool PuzzlePiece::TryEnterSnapZone() {
    SnapZoneRegistry* zones = SnapZoneRegistry::Instance();
    if (_snapZoneTriggered || !_data->enableSnapZone || zones == nullptr) {
        return false;
    }
    // Tests where the piece is now, not _dragTargetPos, so a lagging piece enters the zone later
    // than the finger's target does.
    const std::optional<std::string> zone = zones->CheckEnterZone(transform().position());
    if (!zone) {
        return false;
    }
    _snapZoneTriggered = true;
    zones->TriggerZone(*zone);
    Lock();
    // Has to precede the fade, which it would otherwise cancel together with the tweens of the
    // lift.
    KillTweens();
    tween::Fade(*_spriteRenderer, 0, ConsumedFadeSeconds).OnComplete(*this, [this] { object().SetActive(false); });
    return true;
}

}  // namespace game
