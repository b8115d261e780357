/*
 * Drives a single UI element through fades and endless tap or drag loops, using tweens on its
 * canvas group, rect and transform. OnCreated leaves it invisible and out of the way of touches,
 * so a caller places it, fades it in and then starts a gesture. The running gesture lives in
 * _loopSeq, and starting another stops it first. StopLoopAnimation ends motion only, while FadeOut
 * and KillAll also end a fade in progress.
 */
#include "gameplay/help/TutorialFinger.h"

#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiTweens.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TutorialFinger>("TutorialFinger");

}  // namespace

void TutorialFinger::Describe(engine::Fields& fields) {
    fields("fadeInDuration", _fadeInDuration);
    fields("fadeOutDuration", _fadeOutDuration);
    fields("tapScale", _tapScale);
    fields("tapDownDuration", _tapDownDuration);
    fields("tapUpDuration", _tapUpDuration);
    fields("tapPauseDuration", _tapPauseDuration);
    fields("tapPressOffsetY", _tapPressOffsetY);
    fields("dragStartOffsetY", _dragStartOffsetY);
    fields("dragEndPause", _dragEndPause);
    fields("dragResetFadeDuration", _dragResetFadeDuration);
}

void TutorialFinger::OnCreated() {
    UiElement::OnCreated();
    if (auto* image = object().GetComponent<engine::UiImage>()) {
        image->raycastTarget = false;
    }
    _canvasGroup = object().GetOrAddComponent<engine::CanvasGroup>();
    _canvasGroup->blocksRaycasts = false;
    _canvasGroup->interactable = false;
    _canvasGroup->alpha = 0;
}

void TutorialFinger::FadeIn() {
    tween::Kill(*_canvasGroup);
    tween::Fade(*_canvasGroup, 1, _fadeInDuration);
}

// The loop has to end first, because a drag loop drives the same alpha and would bring the finger
// back into view.
void TutorialFinger::FadeOut(Callback onComplete) {
    KillAll();
    tween::Fade(*_canvasGroup, 0, _fadeOutDuration).OnComplete(*this, std::move(onComplete));
}

void TutorialFinger::PlayTapAnimation() {
    StopLoopAnimation();
    // The finger taps wherever it stands, so it must be placed before this call.
    const Vec2 basePos = rectTransform().anchoredPosition();
    _canvasGroup->alpha = 1;
    // Join runs beside the Append before it, so shrinking and pressing down go together. One round
    // with the default durations lasts 0.12 + 0.18 + 0.4 = 0.7 seconds.
    _loopSeq = tween::Sequence(*this)
                   .Append(tween::Scale(transform(), _tapScale, _tapDownDuration))
                   .Join(tween::AnchorMove(rectTransform(), basePos - Vec2(0, _tapPressOffsetY), _tapDownDuration))
                   .Append(tween::Scale(transform(), 1, _tapUpDuration).Ease(Ease::OutBack))
                   .Join(tween::AnchorMove(rectTransform(), basePos, _tapUpDuration).Ease(Ease::OutBack))
                   .AppendInterval(_tapPauseDuration)
                   .Loops(tween::Forever);
}

void TutorialFinger::PlayDragToTargetAnimation(Vec2 fromPos, Vec2 toPos, float slideDuration, float loopDelay) {
    StopLoopAnimation();
    // A round starts unseen at fromPos, so the jump back from toPos does not show.
    _loopSeq = tween::Sequence(*this)
                   .AppendCallback([this, fromPos] {
                       rectTransform().SetAnchoredPosition(fromPos);
                       _canvasGroup->alpha = 0;
                   })
                   .Append(tween::Fade(*_canvasGroup, 1, _fadeInDuration))
                   .Append(tween::AnchorMove(rectTransform(), toPos, slideDuration).Ease(Ease::InOutSine))
                   .AppendInterval(_dragEndPause)
                   .Append(tween::Fade(*_canvasGroup, 0, _dragResetFadeDuration))
                   .AppendInterval(loopDelay)
                   .Loops(tween::Forever);
}

// With the default offset, a finger at y = 100 and a distance of 200 slides from y = 120 to y =
// -100.
void TutorialFinger::PlayDragAnimation(float distance, float slideDuration, float loopDelay) {
    const Vec2 basePos = rectTransform().anchoredPosition();
    PlayDragToTargetAnimation(basePos + Vec2(0, _dragStartOffsetY), basePos - Vec2(0, distance), slideDuration,
                              loopDelay);
}

void TutorialFinger::StopLoopAnimation() {
    KillMotion();
    // A tap that is cut short would otherwise leave the finger shrunk.
    transform().SetLocalScale(1);
}

void TutorialFinger::KillAll() {
    KillMotion();
    tween::Kill(*_canvasGroup);
}

void TutorialFinger::KillMotion() {
    _loopSeq.Kill();
    tween::Kill(rectTransform());
    tween::Kill(transform());
}

}  // namespace game
