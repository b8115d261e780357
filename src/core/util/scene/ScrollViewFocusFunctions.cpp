/*
 * Works out which normalized scroll position centres a point or an item, then goes there at once
 * or over several frames. The item overloads reduce the item to a point of the content, and the
 * two focusing routines settle their target first and leave the movement to
 * LerpToScrollPositionCoroutine. EaseValue shapes that movement, computing some curves here and
 * passing the others to the engine after translating the enum.
 */
#include "core/util/scene/ScrollViewFocusFunctions.h"

#include "core/util/scene/ScrollRectExtension.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"

namespace game::ScrollViewFocusFunctions {
namespace {

using ScrollRectExtension::ContentOf;

/// The engine lists the same curves with the sine family first.
Ease EngineEase(EaseType type) {
    // The sine family is 13 to 15 here but comes first in the engine, so the families from quad to
    // quint move up by three: InQuad goes from 1 to 4, InOutQuint from 12 to 15. Later types keep
    // their index. Reordering either enum breaks this without a compile error.
    constexpr int FamilySize = 3;
    const int index = static_cast<int>(type);
    if (type >= EaseType::InQuad && type < EaseType::InSine) {
        return static_cast<Ease>(index + FamilySize);
    }
    if (type >= EaseType::InSine && type <= EaseType::InOutSine) {
        return static_cast<Ease>(index - static_cast<int>(EaseType::InSine) + static_cast<int>(Ease::InSine));
    }
    return static_cast<Ease>(index);
}

float InOutElastic(float t) {
    // The swing is strongest in the middle, where both exponents reach 0, and dies away towards
    // either end.
    const float swing = std::sin((20 * t - 11.125F) * 1.5708F) / 2;
    return t < 0.5F ? -std::exp2(20 * t - 10) * swing : std::exp2(10 - 20 * t) * swing + 1;
}

float InOutBack(float t) {
    constexpr float Overshoot = 2.5949094F;
    // in(1) is 1, so both halves meet at 0.5, the second being the first one mirrored. At t =
    // 0.25, in(0.5) is about -0.2 and the result about -0.1: the curve first backs away below 0.
    const auto in = [](float x) { return x * x * ((Overshoot + 1) * x - Overshoot); };
    return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float EaseValue(float t, EaseType easeType) {
    // The ends are returned exactly, since the elastic formulas only come close to them. The range
    // test keeps unknown types away from the cast in EngineEase.
    if (t == 0 || t == 1 || easeType < EaseType::Linear || easeType > EaseType::InOutBounce) {
        return t;
    }
    constexpr float ElasticRate = 2.094F;
    switch (easeType) {
        case EaseType::InElastic: return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75F) * ElasticRate);
        case EaseType::OutElastic: return std::exp2(-10 * t) * std::sin((10 * t - 0.75F) * ElasticRate) + 1;
        case EaseType::InOutElastic: return InOutElastic(t);
        case EaseType::InOutBack: return InOutBack(t);
        default: return engine::Evaluate(EngineEase(easeType), t);
    }
}

float OutBounce(float t) { return engine::Evaluate(Ease::OutBounce, t); }

Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& scrollView, Vec2 focusPoint) {
    const engine::RectTransform& content = ContentOf(scrollView);
    const Vec2 scale = content.transform().localScale();
    const Vec2 visible = scrollView.viewport().size();
    // What the scaled content has beyond the view, which is the distance that normalized 0 to 1
    // covers.
    const Vec2 overhang = content.size() * scale - visible;
    // Where the view's bottom left corner must lie for the point to be in the middle. Content 1000
    // wide at scale 1, with 400 visible and the point at 500, gives 300 of 600, so 0.5; a point at
    // 100 gives -100, clamped to 0.
    const Vec2 offset = focusPoint * scale - visible / 2.0F;

    Vec2 position = scrollView.normalizedPosition();
    // Without overhang there is nothing to scroll, and the division would be by zero or turn the
    // sign.
    if (scrollView.horizontal && overhang.x > 0) {
        position.x = engine::Clamp01(offset.x / overhang.x);
    }
    if (scrollView.vertical && overhang.y > 0) {
        position.y = engine::Clamp01(offset.y / overhang.y);
    }
    return position;
}

Vec2 CalculateFocusedScrollPosition(const engine::ScrollView& scrollView, const engine::RectTransform& item) {
    const engine::RectTransform& content = ContentOf(scrollView);
    // Going through screen space lets the item sit at any depth below the content. Subtracting the
    // rect's minimum then turns the local point into one measured from the bottom left.
    const Vec2 center = content.ScreenToLocal(item.LocalToScreen(item.rect().center()));
    return CalculateFocusedScrollPosition(scrollView, center - content.rect().min);
}

void FocusAtPoint(engine::ScrollView& scrollView, Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void FocusOnItem(engine::ScrollView& scrollView, const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

Routine FocusAtPointCoroutine(Ref<engine::ScrollView> scrollView, Vec2 focusPoint, float speed, EaseType easeType,
                              Callback callbackFinish) {
    const Vec2 target = CalculateFocusedScrollPosition(*scrollView, focusPoint);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed, easeType, std::move(callbackFinish));
}

Routine FocusOnItemCoroutine(Ref<engine::ScrollView> scrollView, Ref<engine::RectTransform> item, float speed,
                             EaseType easeType, Callback callbackFinish) {
    // The target is fixed before the movement starts: the item may go away afterwards, and if it
    // moves it is not followed.
    const Vec2 target = CalculateFocusedScrollPosition(*scrollView, *item);
    co_await LerpToScrollPositionCoroutine(scrollView, target, speed, easeType, std::move(callbackFinish));
}

Routine LerpToScrollPositionCoroutine(Ref<engine::ScrollView> scrollView, Vec2 targetNormalizedPos, float speed,
                                      EaseType easeType, Callback callbackFinish) {
    // The view must be alive here; later it is tested after each wait.
    const Vec2 start = scrollView->normalizedPosition();
    float t = 0;
    // The speed must be positive, or t never reaches 1. A speed of 2 takes half a second.
    while (scrollView && t < 1) {
        scrollView->SetNormalizedPosition(engine::Lerp(start, targetNormalizedPos, EaseValue(t, easeType)));
        co_await engine::NextFrame();
        t += speed * Time().deltaTime();
    }
    if (scrollView) {
        // t usually steps past 1, so the exact target is written once more before the callback.
        scrollView->SetNormalizedPosition(targetNormalizedPos);
        Call(callbackFinish);
    }
}

}  // namespace game::ScrollViewFocusFunctions
