// Centres a scroll view on a point of its content, measured from the bottom left, or on an item.
#pragma once

#include "core/Engine.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game::ScrollViewFocusFunctions {

// clang-format off
enum class EaseType {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

/// The engine's curves, but for the elastic ones and `InOutBack`. An unknown type gives `t`.
float EaseValue(float t, EaseType easeType);
float OutBounce(float t);

// The normalized position. An axis that does not scroll, or along which all fits, keeps its value.
Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& scrollView, Vec2 focusPoint);
Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& scrollView, const engine::RectTransform& item);

void FocusAtPoint(engine::ScrollView& scrollView, Vec2 focusPoint);
void FocusOnItem(engine::ScrollView& scrollView, const engine::RectTransform& item);

// These take 1 / `speed` seconds of game time, and end without the callback when the view goes.
Routine FocusAtPointCoroutine(Ref<engine::ScrollView> scrollView, Vec2 focusPoint, float speed, EaseType easeType,
                              Callback callbackFinish = {});
Routine FocusOnItemCoroutine(Ref<engine::ScrollView> scrollView, Ref<engine::RectTransform> item, float speed,
                             EaseType easeType, Callback callbackFinish = {});
Routine LerpToScrollPositionCoroutine(Ref<engine::ScrollView> scrollView, Vec2 targetNormalizedPos, float speed,
                                      EaseType easeType, Callback callbackFinish = {});

}  // namespace game::ScrollViewFocusFunctions
