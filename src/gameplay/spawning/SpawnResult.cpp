/*
 * Passes visibility, alpha and fades on to whichever renderer the handle holds, the sprite's
 * before the skeleton's, and does nothing to parts that are empty.
 */
#include "gameplay/spawning/SpawnResult.h"

namespace game {
namespace {

template <class Tinted>
void FadeAfresh(Tinted& tinted, float target, float duration, Callback onComplete) {
    // Without this, two fades would write the same alpha.
    tween::Kill(tinted);
    tween::Fade(tinted, target, duration).Ease(Ease::OutQuad).OnComplete(tinted, std::move(onComplete));
}

}  // namespace

void SpawnResult::SetActive(bool active) const {
    if (gameObject) {
        gameObject->SetActive(active);
    }
}

void SpawnResult::SetAlpha(float alpha) const {
    if (spriteRenderer) {
        spriteRenderer->color.a = alpha;
    } else if (skeletonAnim) {
        skeletonAnim->color.a = alpha;
    }
}

void SpawnResult::DOFadeAlpha(float target, float duration, Callback onComplete) const {
    if (spriteRenderer) {
        FadeAfresh(*spriteRenderer, target, duration, std::move(onComplete));
    } else if (skeletonAnim) {
        FadeAfresh(*skeletonAnim, target, duration, std::move(onComplete));
    } else {
        Call(onComplete);
    }
}

// Fades are registered on the renderer or the skeleton, not on the transform, so this kill does
// not reach them.
void SpawnResult::DOKill() const {
    if (gameObject) {
        tween::Kill(gameObject->transform());
    }
}

}  // namespace game
