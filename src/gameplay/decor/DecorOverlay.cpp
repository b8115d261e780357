/*
 * Turns a count of pieces in range into a shown or hidden look for one sprite. Registering and
 * unregistering pieces animates only when the count crosses the threshold, while RegisterImmediate
 * and ResetCounter apply the final look at once. Initialize must come before the other calls,
 * since they use the renderer and the places it stores.
 */
#include "gameplay/decor/DecorOverlay.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<DecorOverlay>("DecorOverlay");

}  // namespace

void DecorOverlay::Describe(engine::Fields& fields) {
    fields("fadeInDuration", _fadeInDuration);
    fields("fadeOutDuration", _fadeOutDuration);
}

void DecorOverlay::Initialize(std::string decorID, Ref<engine::SpriteRenderer> sr, int totalPieceCount, bool requireAll,
                              bool useMoveTransition, Vec3 hiddenPosition, bool startVisible,
                              engine::SpriteRef activeSprite, Vec3 activePosition) {
    _decorID = std::move(decorID);
    _sr = sr;
    // At least one piece is needed, so a total of zero does not make the overlay active at count
    // zero.
    _totalPieceCount = std::max(totalPieceCount, 1);
    _requireAll = requireAll;
    _useMoveTransition = useMoveTransition;
    _startVisible = startVisible;
    _shownPosition = transform().position();
    _hiddenPosition = hiddenPosition;
    _activePosition = activePosition != Vec3(0) ? std::optional(activePosition) : std::nullopt;
    _defaultSprite = sr->sprite;
    _activeSprite = std::move(activeSprite);
    // Comes last because it applies the inactive look from the fields set above.
    ResetCounter();
}

void DecorOverlay::RegisterImmediate() {
    ++_pieceInRangeCount;
    EvaluateState(true);
}

void DecorOverlay::ResetCounter() {
    _pieceInRangeCount = 0;
    if (_sr) {
        EvaluateState(true);
    }
}

// With all of three pieces required, going from 1 to 2 does nothing, 2 to 3 activates and 3 to 2
// deactivates.
void DecorOverlay::EvaluateTransition(int prevCount, int newCount) {
    if (IsActive(prevCount) != IsActive(newCount)) {
        EvaluateState(false);
    }
}

void DecorOverlay::EvaluateState(bool immediate) {
    const bool active = IsActive(_pieceInRangeCount);
    if (!immediate) {
        active ? Activate() : Deactivate();
        return;
    }
    StopTweens();
    _sr->color.a = active || _startVisible ? 1 : 0;
    if (_startVisible) {
        TakeLook(active);
    } else if (_useMoveTransition) {
        transform().SetPosition(active ? _shownPosition : _hiddenPosition);
    }
}

// In the moving form the sprite first fades in at the hidden place and slides to its shown place
// only when that fade completes. Deactivate runs the same steps backwards: slide, then fade.
void DecorOverlay::Activate() {
    StopTweens();
    if (_startVisible) {
        ChangeLookBehindFade(true);
        return;
    }
    const tween::Tween fade = tween::Fade(*_sr, 1, _fadeInDuration).Ease(Ease::OutQuad);
    if (_useMoveTransition) {
        transform().SetPosition(_hiddenPosition);
        fade.OnComplete(*this,
                        [this] { tween::Move(transform(), _shownPosition, _fadeInDuration).Ease(Ease::OutQuad); });
    }
}

void DecorOverlay::Deactivate() {
    StopTweens();
    const auto fadeOut = [this] { tween::Fade(*_sr, 0, _fadeOutDuration).Ease(Ease::InQuad); };
    if (_startVisible) {
        ChangeLookBehindFade(false);
    } else if (_useMoveTransition) {
        tween::Move(transform(), _hiddenPosition, _fadeOutDuration).Ease(Ease::InQuad).OnComplete(*this, fadeOut);
    } else {
        fadeOut();
    }
}

// The picture and place change while the alpha is zero, so the jump is not seen. With the default
// durations that is 0.15 s out and 0.2 s in.
void DecorOverlay::ChangeLookBehindFade(bool active) {
    tween::Fade(*_sr, 0, _fadeOutDuration / 2).Ease(Ease::InQuad).OnComplete(*this, [this, active] {
        TakeLook(active);
        tween::Fade(*_sr, 1, _fadeInDuration / 2).Ease(Ease::OutQuad);
    });
}

void DecorOverlay::TakeLook(bool active) {
    _sr->sprite = active && _activeSprite ? _activeSprite : _defaultSprite;
    if (_activePosition) {
        transform().SetPosition(active ? *_activePosition : _shownPosition);
    }
}

// Fades run on the renderer and moves on the transform, so both have to be killed.
void DecorOverlay::StopTweens() {
    tween::Kill(*_sr);
    tween::Kill(transform());
}

}  // namespace game
