/*
 * Small helpers that time, reset and fade animated components. The timed ones hand their work to a
 * tween or a routine and return at once, so they must cope with a component that goes away
 * meanwhile.
 */
#include "core/util/scene/AnimationExtensions.h"

#include "engine/animator/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/skeleton/Skeleton.h"
#include "shell/fitting/CoroutineEverywhere.h"

namespace game {

float AnimatorExtension::LengAnimation(const engine::Animator& animator, std::string_view name) {
    return animator.LengthOf(name);
}

void AnimatorExtension::CallbackRunComplete(const engine::Animator& animator, Callback callback) {
    if (callback) {
        // The length is read once, at the call, and counts from now, however far the state has
        // already played.
        tween::After(animator, animator.LengthOf(animator.state), std::move(callback)).Unscaled(animator.unscaledTime);
    }
}

void SpineAnimationExtention::SetPlayBeforeLoop(engine::Skeleton& spine) { spine.ClearTracks(); }

void SpineAnimationExtention::SetAfterChangeSkin(engine::Skeleton& spine) { spine.Advance(0); }

Routine SpriteRendererExtension::FadeCoroutine(Ref<engine::SpriteRenderer> renderer, float targetAlpha,
                                               float duration) {
    // Needs a live renderer. This colour is the base of each step, so colour changes made
    // elsewhere during the fade are overwritten.
    const Color start = renderer->color;
    // The renderer is tested again after each wait, as it may be gone by then. A duration of zero
    // skips the loop and with it the division.
    for (float elapsed = 0; renderer && elapsed < duration;) {
        elapsed += Time().deltaTime();
        renderer->color = start.WithAlpha(engine::Lerp(start.a, targetAlpha, engine::Clamp01(elapsed / duration)));
        co_await engine::NextFrame();
    }
    if (renderer) {
        renderer->color = start.WithAlpha(targetAlpha);
    }
}

void SpriteRendererExtension::FadeWithTime(engine::SpriteRenderer& spriteRenderer, float targetAlpha, float duration) {
    CoroutineEverywhere::Instance().StartRoutine(FadeCoroutine(spriteRenderer, targetAlpha, duration));
}

}  // namespace game
