#pragma once

#include "core/Engine.h"

namespace engine {
class SpriteRenderer;
}  // namespace engine

namespace game {

/// Fades one sprite from `alphaStart` to `alphaEnd` in game time, when a scene event asks. The sprite waits at
/// `alphaStart` from the moment the component is created.
class SpriteRenderFadeShow : public engine::Component {
public:
    float fadeInSeconds = 1;
    float alphaStart = 0;
    float alphaEnd = 1;
    Ref<engine::SpriteRenderer> spriteRenderer;  ///< Its own object's when left out.

    void Describe(engine::Fields& fields) override;

    /// Each call starts a fade of its own.
    void Fade();
    void FadeCallback(Callback onComplete);

protected:
    void OnCreated() override;

private:
    Routine FadeRoutine(Callback onComplete);
};

}  // namespace game
