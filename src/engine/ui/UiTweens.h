// Tweens for what only a canvas has. `Fade` and `Tint` of Tween.h serve every graphic, and `Scale` every rectangle.
#pragma once

#include "engine/tween/Tween.h"

namespace engine {

class CanvasGroup;
class RectTransform;
class UiImage;

}  // namespace engine

namespace engine::tween {

// To an anchored position. The target is the `RectTransform`, not its `Transform`.
Tween AnchorMove(RectTransform& target, Vec2 position, float seconds);
Tween AnchorMoveX(RectTransform& target, float x, float seconds);
Tween AnchorMoveY(RectTransform& target, float y, float seconds);

Tween Fade(CanvasGroup& target, float alpha, float seconds);
Tween Fill(UiImage& target, float amount, float seconds);

}  // namespace engine::tween
