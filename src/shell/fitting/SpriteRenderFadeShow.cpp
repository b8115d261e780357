/*
 * Holds a sprite at its starting alpha and fades it on request. `OnCreated` finds the sprite and
 * sets the alpha; `Fade` and `FadeCallback` both lead to `FadeRoutine`, which reports back once
 * the fade is over.
 */
#include "shell/fitting/SpriteRenderFadeShow.h"

#include "core/util/scene/AnimationExtensions.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

const auto registered =
    engine::ComponentType<SpriteRenderFadeShow>("SpriteRenderFadeShow").Method("Fade", &SpriteRenderFadeShow::Fade);

}  // namespace

void SpriteRenderFadeShow::Describe(engine::Fields& fields) {
    fields("fadeInSeconds", fadeInSeconds);
    fields("alphaStart", alphaStart);
    fields("alphaEnd", alphaEnd);
    fields("spriteRenderer", spriteRenderer);
}

void SpriteRenderFadeShow::Fade() { FadeCallback(nullptr); }

void SpriteRenderFadeShow::FadeCallback(Callback onComplete) {
    // `FadeRoutine` uses the sprite unchecked, so this test must come first. Without a sprite,
    // `onComplete` isn't called.
    if (spriteRenderer) {
        StartRoutine(FadeRoutine(std::move(onComplete)));
    }
}

void SpriteRenderFadeShow::OnCreated() {
    if (!spriteRenderer) {
        spriteRenderer = object().GetComponent<engine::SpriteRenderer>();
    }
    if (spriteRenderer) {
        spriteRenderer->color.a = alphaStart;
    }
}

Routine SpriteRenderFadeShow::FadeRoutine(Callback onComplete) {
    // A repeated fade starts from the beginning again.
    spriteRenderer->color.a = alphaStart;
    co_await SpriteRendererExtension::FadeCoroutine(spriteRenderer, alphaEnd, fadeInSeconds);
    if (onComplete) {
        onComplete();
    }
}

}  // namespace game
