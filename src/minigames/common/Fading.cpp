/*
 * Steps the alpha of a covering canvas once per frame, with SetCover as the one place that writes
 * it, and awaits groups of tweens in list order.
 */
#include "minigames/common/Fading.h"

#include "engine/ui/CanvasGroup.h"

namespace game {

void SetCover(const Ref<engine::CanvasGroup>& cover, float alpha) {
    if (cover) {
        cover->alpha = alpha;
        cover->object().SetActive(alpha != 0);
    }
}

Routine FadeCover(Ref<engine::CanvasGroup> cover, float fromAlpha, float toAlpha, float duration) {
    for (float elapsed = 0; cover && elapsed < duration;) {
        elapsed += Time().deltaTime();
        SetCover(cover, engine::Lerp(fromAlpha, toAlpha, engine::Clamp01(elapsed / duration)));
        co_await engine::NextFrame();
    }
    // Sets the end value even for a duration of 0, when the loop never runs.
    SetCover(cover, toAlpha);
}

Routine AwaitAll(std::vector<tween::Tween> tweens) {
    for (const tween::Tween& each : tweens) {
        co_await each;
    }
}

}  // namespace game
