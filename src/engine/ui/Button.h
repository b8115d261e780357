#pragma once

#include "engine/scene/EditorEvent.h"
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiElement.h"

namespace engine {

/// Makes the graphics on and below its object a button. It sinks and darkens under the finger and pales while it is
/// not interactable; that is only how it is drawn, so colours and scales stay free for tweens.
class Button : public UiElement, public PointerHandler {
public:
    EditorEvent<> onClick;
    bool interactable = true;

    Color pressedColor{0.88F, 0.88F, 0.88F, 1};
    Color disabledColor{0.85F, 0.85F, 0.85F, 0.6F};
    float pressedScale = 0.94F;

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    /// Whether a click would count: it is on, and neither it nor a group above it is locked.
    [[nodiscard]] bool IsInteractable() const;

    void OnPointerDown(const PointerEvent& /*event*/) override { _pressed = IsInteractable(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { _pressed = false; }
    void OnPointerClick(const PointerEvent& event) override;

protected:
    void OnUpdate() override;
    void OnDisabled() override;

private:
    bool _pressed = false;
    float _depth = 0;  ///< From 0 at rest to 1 fully pressed.
};

}  // namespace engine
