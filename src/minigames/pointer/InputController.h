#pragma once

#include "core/Engine.h"

namespace game {

enum class InputPhase { None, TapDown, TapUp, DragStart, Dragging, DragEnd };

/// One report on a press, in screen pixels. `Delta` and `DragOffset` are zero for the two tap phases.
struct InputData {
    InputPhase Phase = InputPhase::None;
    Vec2 ScreenPosition{0};
    Vec2 StartPosition{0};
    Vec2 Delta{0};       ///< Since the last frame of this press.
    Vec2 DragOffset{0};  ///< From `StartPosition`.
};

/// Turns the finger into taps and drags for the mini-games that subscribe to it. It ends with its scene.
class InputController : public engine::Component {
public:
    /// Made on first use.
    static InputController& Instance();

    Event<const InputData&> OnInput;
    float dragThreshold = 10;  ///< In screen pixels.

    void Describe(engine::Fields& fields) override;

    /// Whether a press that begins on UI goes unreported.
    [[nodiscard]] bool IgnoreInputOverUI() const { return _ignoreInputOverUI; }
    void SetIgnoreInputOverUI(bool ignore) { _ignoreInputOverUI = ignore; }

    // Two readings of the same finger; each frame uses the first.
    void UpdateTouch();
    void UpdateMouse();

    void PointerDown(Vec2 position);
    void PointerMove(Vec2 position);
    void PointerUp(Vec2 position);

    [[nodiscard]] static bool IsPointerOverUI();

protected:
    void OnCreated() override;
    void OnUpdate() override { UpdateTouch(); }

private:
    struct Shared {
        Ref<InputController> instance;
        int existingInstances = 0;  ///< Those that were created and not turned away.
    };

    void Raise(InputPhase phase, Vec2 position, Vec2 delta, Vec2 dragOffset) const;
    void RaiseDrag(InputPhase phase, Vec2 position) const;

    bool _ignoreInputOverUI = true;
    bool _ignoreCurrentPointer = false;
    bool _isPointerDown = false;
    bool _isDragging = false;
    Vec2 _startPos{0};
    Vec2 _lastPos{0};
};

}  // namespace game
