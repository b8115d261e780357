/*
 * Turns presses into a click event and an eased look. The pointer handlers set only a flag;
 * OnUpdate moves the depth towards it, and Affect turns the depth into tint and scale without
 * touching the object's own fields.
 */
#include "engine/ui/Button.h"

#include "engine/scene/World.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<Button>("Button");

constexpr float PressSeconds = 0.06F;

}  // namespace

void Button::Describe(Fields& fields) {
    fields("onClick", onClick);
    fields("interactable", interactable);
    fields("pressedColor", pressedColor);
    fields("disabledColor", disabledColor);
    fields("pressedScale", pressedScale);
}

void Button::Affect(UiState& state) const {
    if (!interactable) {
        state.tint = state.tint * disabledColor;
    }
    if (_depth > 0) {
        const float scale = Lerp(1.0F, pressedScale, _depth);
        state.tint = state.tint * Lerp(Color{}, pressedColor, _depth);
        // The shift by centre times (1 - scale) keeps the rectangle's centre still, wherever the
        // pivot is.
        state.toScreen = state.toScreen * Affine::From(rectTransform().rect().center() * (1 - scale), 0, Vec2(scale));
    }
}

bool Button::IsInteractable() const {
    return interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(object());
}

void Button::OnPointerClick(const PointerEvent& /*event*/) {
    // Asked again here, since the button may have been locked after the press began.
    if (IsInteractable()) {
        onClick.Raise();
    }
}

void Button::OnUpdate() {
    // A frame of 0.015 s gives a step of 0.25, so a full press takes four such frames, even when
    // game time stands still.
    const float step = Time().unscaledDeltaTime() / PressSeconds;
    _depth = Clamp01(_depth + (_pressed ? step : -step));
}

void Button::OnDisabled() {
    _pressed = false;
    _depth = 0;
}

}  // namespace engine
