/*
 * Moves the magnifier from key to key and scales the keys to match. `Visit` fades it in over the
 * first key, makes short hops with pauses between them, and finishes with a separately timed move
 * to the last key. Progress is counted from frame times, and each stage sets its exact end values
 * when its loop is over. `FadeOut` ends a finished tour, while `Hide` takes the magnifier away at
 * once.
 */
#include "gameplay/help/MagnifierTour.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "gameplay/code/CodeButton.h"

namespace game {
namespace {

constexpr float ScaleTolerance = 0.001F;

// Covers part of the remaining way: from 1 towards 1.4 with fraction 0.25 gives 1.1. The cap at 1
// prevents a long frame from overshooting, and the tolerance lets the approach end exactly on the
// goal. The x scale stands for all axes.
void ApproachScale(engine::Transform& key, float goal, float fraction) {
    const float scale = std::lerp(key.localScale().x, goal, std::min(fraction, 1.0F));
    key.SetLocalScale(std::abs(scale - goal) < ScaleTolerance ? goal : scale);
}

}  // namespace

void MagnifierTour::Describe(engine::Fields& fields) {
    fields("magnifierBig", _magnifierBig);
    fields("moveToDecoyDuration", _moveToDecoyDuration);
    fields("decoyPauseDuration", _decoyPauseDuration);
    fields("moveToTargetDuration", _moveToTargetDuration);
    fields("magnifierAppearDelay", _magnifierAppearDelay);
    fields("magnifierFadeDuration", _magnifierFadeDuration);
    fields("magnifierFadeOutDuration", _magnifierFadeOutDuration);
    fields("scaleSpeed", _scaleSpeed);
    fields("buttonProximityMaxScale", _buttonProximityMaxScale);
    fields("magnifierOffset", _magnifierOffset);
    fields("enterDistance", _enterDistance);
    fields("exitDistance", _exitDistance);
}

// Dereferences `_magnifierBig`, so callers check it first; the canvas group is added if it is not
// there.
engine::CanvasGroup& MagnifierTour::group() const { return _magnifierBig->GetOrAddComponent<engine::CanvasGroup>(); }

Vec2 MagnifierTour::GetButtonWorldPos(const CodeButton& button) const {
    return Vec2(button.transform().position()) + _magnifierOffset;
}

Routine MagnifierTour::Visit(Keys waypoints) const {
    if (!_magnifierBig) {
        co_return;
    }
    // The list must not be empty, as `front` and `back` are read without a check.
    co_await FadeInMagnifierWithFirstButton(waypoints.front());
    std::size_t at = 0;
    // Stops before the last hop, which has its own duration. For A, B, C, D the loop does A to B
    // and B to C, and the line after it does C to D. With a single key the loop is skipped and the
    // last move goes from that key to itself.
    for (; at + 2 < waypoints.size(); ++at) {
        co_await MoveMagnifierWithScale(waypoints[at], waypoints[at + 1], _moveToDecoyDuration);
        co_await engine::Seconds(_decoyPauseDuration);
    }
    co_await MoveMagnifierWithScale(waypoints[at], waypoints.back(), _moveToTargetDuration);
}

Routine MagnifierTour::FadeInMagnifierWithFirstButton(Ref<CodeButton> firstBtn) const {
    // Made transparent before it is switched on, so it does not flash up during the appear delay.
    group().alpha = 0;
    _magnifierBig->SetActive(true);
    _magnifierBig->transform().SetPosition(GetButtonWorldPos(*firstBtn));
    _magnifierBig->transform().SetLocalScale(1);
    if (_magnifierAppearDelay > 0) {
        co_await engine::Seconds(_magnifierAppearDelay);
    }
    // Read after the delay, so the growth starts from the size the key has by then.
    const float startScale = firstBtn->transform().localScale().x;
    for (float elapsed = 0; elapsed < _magnifierFadeDuration;) {
        elapsed += Time().deltaTime();
        const float progress = std::min(elapsed / _magnifierFadeDuration, 1.0F);
        group().alpha = progress;
        firstBtn->transform().SetLocalScale(std::lerp(startScale, _buttonProximityMaxScale, progress));
        co_await engine::NextFrame();
    }
    // Also covers a fade duration of 0, for which the loop does not run at all.
    group().alpha = 1;
    firstBtn->transform().SetLocalScale(_buttonProximityMaxScale);
}

Routine MagnifierTour::MoveMagnifierWithScale(Ref<CodeButton> prevBtn, Ref<CodeButton> destBtn, float duration) const {
    const Vec2 fromPos = GetButtonWorldPos(*prevBtn);
    const Vec2 toPos = GetButtonWorldPos(*destBtn);
    tween::Kill(_magnifierBig->transform());
    tween::Move(_magnifierBig->transform(), toPos, duration).Ease(Ease::InOutSine);

    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time().deltaTime();
        // A linear estimate, while the tween itself is eased: a quarter of the way through the
        // time this gives 0.25 of the distance and the tween about 0.15. The keys' scaling follows
        // the estimate.
        const Vec2 estimate = glm::mix(fromPos, toPos, std::min(elapsed / duration, 1.0F));
        const float fraction = Time().deltaTime() * _scaleSpeed;
        // With the default distances, a magnifier 40 pixels from both keys changes neither: the
        // one behind waits for 50, the one ahead for 30.
        if (glm::distance(estimate, Vec2(prevBtn->transform().position())) >= _exitDistance) {
            ApproachScale(prevBtn->transform(), 1, fraction);
        }
        if (glm::distance(estimate, Vec2(destBtn->transform().position())) <= _enterDistance) {
            ApproachScale(destBtn->transform(), _buttonProximityMaxScale, fraction);
        }
        co_await engine::NextFrame();
    }
    // A short hop may end before the gradual scaling has arrived, so the final sizes are set
    // outright.
    prevBtn->transform().SetLocalScale(1);
    destBtn->transform().SetLocalScale(_buttonProximityMaxScale);
}

Routine MagnifierTour::FadeOut() const {
    if (_magnifierBig) {
        tween::Kill(group());
        co_await tween::Fade(group(), 0, _magnifierFadeOutDuration);
        Hide();
    }
}

// Also stops a fade in progress, so it can be called in the middle of `FadeOut`.
void MagnifierTour::Hide() const {
    if (_magnifierBig) {
        tween::Kill(group());
        _magnifierBig->SetActive(false);
    }
}

}  // namespace game
