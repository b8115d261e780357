// Small operations on what is animated.
#pragma once

#include <string_view>

#include "core/Engine.h"

namespace engine {
class Animator;
class Skeleton;
class SpriteRenderer;
}  // namespace engine

namespace game {

namespace AnimatorExtension {

/// In seconds, of the last clip of that name; 0 without one.
float LengAnimation(const engine::Animator& animator, std::string_view name);

/// Calls back after the whole length of the current state, in the animator's kind of time.
void CallbackRunComplete(const engine::Animator& animator, Callback callback);

}  // namespace AnimatorExtension

namespace SpineAnimationExtention {

/// Stops everything, which leaves the set-up pose.
void SetPlayBeforeLoop(engine::Skeleton& spine);

/// Brings the skeleton up to date without letting time pass.
void SetAfterChangeSkin(engine::Skeleton& spine);

}  // namespace SpineAnimationExtention

namespace SpriteRendererExtension {

/// Fades from the present alpha evenly over game time, taking its first step at once, and ends exactly on the target.
Routine FadeCoroutine(Ref<engine::SpriteRenderer> renderer, float targetAlpha, float duration);

/// Runs `FadeCoroutine` on the shared routine host.
void FadeWithTime(engine::SpriteRenderer& spriteRenderer, float targetAlpha, float duration);

}  // namespace SpriteRendererExtension
}  // namespace game
