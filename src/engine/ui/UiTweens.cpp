/*
 * Builds tweens for anchored positions, group alpha and image fill. The three moves share one
 * helper that differs only in the axes it may change.
 */
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

namespace engine::tween {
namespace {

Tween AnchorMoveAlong(RectTransform& target, glm::bvec2 axes, Vec2 to, float seconds) {
    const auto get = [&target] { return target.anchoredPosition(); };
    // For each axis, mix takes the new value where the flag is true and the present one where it
    // is false. The position is read anew at each step, so an X and a Y tween can run together.
    const auto set = [&target, axes, get](Vec2 value) { target.SetAnchoredPosition(glm::mix(get(), value, axes)); };
    return To(target, get, set, to, seconds);
}

}  // namespace

Tween AnchorMove(RectTransform& target, Vec2 position, float seconds) {
    return AnchorMoveAlong(target, {true, true}, position, seconds);
}

Tween AnchorMoveX(RectTransform& target, float x, float seconds) {
    return AnchorMoveAlong(target, {true, false}, Vec2(x), seconds);
}

Tween AnchorMoveY(RectTransform& target, float y, float seconds) {
    return AnchorMoveAlong(target, {false, true}, Vec2(y), seconds);
}

Tween Fade(CanvasGroup& target, float alpha, float seconds) { return To(target, target.alpha, alpha, seconds); }

Tween Fill(UiImage& target, float amount, float seconds) { return To(target, target.fillAmount, amount, seconds); }

}  // namespace engine::tween
