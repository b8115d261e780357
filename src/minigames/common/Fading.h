// The fades that the mini-games share. All count game time.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Sets the alpha of a canvas that covers the scene, whose object is on unless that is 0. Without a canvas, nothing.
void SetCover(const Ref<engine::CanvasGroup>& cover, float alpha);

/// Linear, with the first step taken at once. Without a canvas it ends at once.
Routine FadeCover(Ref<engine::CanvasGroup> cover, float fromAlpha, float toAlpha, float duration);

Routine AwaitAll(std::vector<tween::Tween> tweens);

}  // namespace game
