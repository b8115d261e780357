/*
 * Scrolls content under a viewport by drag and fling. Every move goes through ScrollTo, which
 * limits the offset to the overhang. A drag sets the offset from the grabbed point; OnLateUpdate
 * measures the speed meanwhile and spends it after release.
 */
#include "engine/ui/ScrollView.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<ScrollView>("ScrollView");

constexpr float SpeedLeftAfterASecond = 0.1F;
constexpr float RestingSpeed = 1;
constexpr float SpeedSmoothingSeconds = 0.1F;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields("horizontal", horizontal);
    fields("vertical", vertical);
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 offset = Offset();
    const Vec2 overhang = Overhang();
    return {InverseLerp(0, overhang.x, offset.x), InverseLerp(0, overhang.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    _velocity = Vec2(0);
    ScrollTo(position * Overhang());
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    _dragging = true;
    _velocity = Vec2(0);
    _lastOffset = Offset();
    // Taken from the press position, so the content also makes up the way the finger went before
    // the drag began.
    _grabbed = viewport().ScreenToLocal(event.pressPosition) + _lastOffset;
}

void ScrollView::OnDrag(const PointerEvent& event) { ScrollTo(_grabbed - viewport().ScreenToLocal(event.position)); }

void ScrollView::OnLateUpdate() {
    // Unscaled time keeps a fling independent of the game's time scale.
    const float seconds = Time().unscaledDeltaTime();
    if (_dragging && seconds > 0) {
        const Vec2 moved = Offset() - std::exchange(_lastOffset, Offset());
        // Blending evens out jumps between frames: one of 0.02 s has a weight of 0.2.
        _velocity = Lerp(_velocity, moved / seconds, Clamp01(seconds / SpeedSmoothingSeconds));
    } else if (glm::length(_velocity) > RestingSpeed) {
        // The power makes the decay independent of the frame rate: 1000 falls to 100 in a second.
        _velocity *= std::pow(SpeedLeftAfterASecond, seconds);
        ScrollTo(Offset() + _velocity * seconds);
    }
}

void ScrollView::OnDisabled() {
    _dragging = false;
    _velocity = Vec2(0);
}

Rect ScrollView::ContentBounds() const {
    return (transform().LocalToWorld().Inverse() * content->transform().LocalToWorld()).Bounds(content->rect());
}

Vec2 ScrollView::Overhang() const { return glm::max(ContentBounds().size() - viewport().size(), Vec2(0)); }

Vec2 ScrollView::Offset() const { return viewport().rect().min - ContentBounds().min; }

void ScrollView::ScrollTo(Vec2 offset) {
    const Vec2 overhang = Overhang();
    const Vec2 freeAxes(horizontal && overhang.x > 0, vertical && overhang.y > 0);
    // The content moves against the offset: with an overhang of 200, going from 50 to 250 stops at
    // 200 and shifts it by -150.
    const Vec2 shift = (Offset() - glm::clamp(offset, Vec2(0), overhang)) * freeAxes;
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
}

}  // namespace engine
