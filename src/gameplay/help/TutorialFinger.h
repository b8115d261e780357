#pragma once

#include "core/Engine.h"
#include "engine/ui/UiElement.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// The tutorial's pointing hand, which taps or drags in a loop and never takes a touch. Its points are anchored
/// positions.
class TutorialFinger : public engine::UiElement {
public:
    void Describe(engine::Fields& fields) override;

    void FadeIn();
    void FadeOut(Callback onComplete);

    void PlayTapAnimation();
    void PlayDragToTargetAnimation(Vec2 fromPos, Vec2 toPos, float slideDuration, float loopDelay);

    /// Downwards, from a little above where it stands.
    void PlayDragAnimation(float distance, float slideDuration, float loopDelay);

    void StopLoopAnimation();
    void KillAll();

protected:
    void OnCreated() override;

private:
    void KillMotion();

    float _fadeInDuration = 0.2F;
    float _fadeOutDuration = 0.18F;
    float _tapScale = 0.82F;
    float _tapDownDuration = 0.12F;
    float _tapUpDuration = 0.18F;
    float _tapPauseDuration = 0.4F;
    float _tapPressOffsetY = 8;
    float _dragStartOffsetY = 20;
    float _dragEndPause = 0.3F;
    float _dragResetFadeDuration = 0.1F;

    Ref<engine::CanvasGroup> _canvasGroup;
    tween::Tween _loopSeq;
};

}  // namespace game
