/*
 * Pointer readings pass from the update methods into PointerDown, PointerMove and PointerUp, which
 * keep the state of one press and raise OnInput. A reported press gives TapDown, then either TapUp
 * or a run from DragStart to DragEnd, never both. A world shares one controller, which Instance
 * creates when there is none.
 */
#include "minigames/pointer/InputController.h"

#include "engine/scene/Input.h"
#include "engine/ui/UiSystem.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<InputController>("InputController")
                            .Method("SetIgnoreInputOverUI", &InputController::SetIgnoreInputOverUI);

}  // namespace

InputController& InputController::Instance() {
    const Ref<InputController>& instance = PerWorld<Shared>().instance;
    return instance ? *instance : engine::CreateObject("InputController").AddComponent<InputController>();
}

void InputController::Describe(engine::Fields& fields) {
    fields("dragThreshold", dragThreshold);
    fields("ignoreInputOverUI", _ignoreInputOverUI);
}

void InputController::OnCreated() {
    auto& shared = PerWorld<Shared>();
    // The first controller created claims the shared slot; a later one turns itself off and
    // destroys its whole object, not just the component.
    if (shared.instance && shared.existingInstances > 0) {
        SetEnabled(false);
        object().Destroy();
    } else {
        shared.instance = this;
        ++shared.existingInstances;
    }
}

void InputController::UpdateTouch() {
    const std::optional<engine::Touch> touch = engine::TheInput().touch();
    if (!touch) {
        return;
    }
    if (touch->phase == engine::TouchPhase::Began) {
        PointerDown(touch->position);
    } else if (touch->IsLifted()) {
        PointerUp(touch->position);
    } else {
        PointerMove(touch->position);
    }
}

void InputController::UpdateMouse() {
    const engine::Input& input = engine::TheInput();
    if (input.WasPressed()) {
        PointerDown(input.pointerPosition());
    }
    if (_isPointerDown && input.IsHeld()) {
        PointerMove(input.pointerPosition());
    }
    if (input.WasReleased()) {
        PointerUp(input.pointerPosition());
    }
}

void InputController::PointerDown(Vec2 position) {
    // Decided once, at the press: a finger that goes down on UI stays ignored until it lifts, even
    // after sliding off.
    _ignoreCurrentPointer = _ignoreInputOverUI && IsPointerOverUI();
    if (_ignoreCurrentPointer) {
        return;
    }
    _startPos = _lastPos = position;
    _isPointerDown = true;
    _isDragging = false;
    Raise(InputPhase::TapDown, position, Vec2(0), Vec2(0));
}

void InputController::PointerMove(Vec2 position) {
    if (_ignoreCurrentPointer || !_isPointerDown) {
        return;
    }
    // With a threshold of 10, a press at (100, 100) seen at (103, 104) and then at (106, 108) has
    // travelled 5 and then 10, so the second reading raises DragStart with a Delta of (3, 4) and a
    // DragOffset of (6, 8).
    if (_isDragging) {
        RaiseDrag(InputPhase::Dragging, position);
    } else if (engine::Distance2D(_startPos, position) >= dragThreshold) {
        _isDragging = true;
        RaiseDrag(InputPhase::DragStart, position);
    }
    // Set after raising, because RaiseDrag measures Delta from the old value; it also advances
    // below the threshold.
    _lastPos = position;
}

void InputController::PointerUp(Vec2 position) {
    // The exchange clears the ignore mark with the release that ends the ignored press.
    if (std::exchange(_ignoreCurrentPointer, false) || !_isPointerDown) {
        return;
    }
    if (_isDragging) {
        RaiseDrag(InputPhase::DragEnd, position);
    } else {
        Raise(InputPhase::TapUp, position, Vec2(0), Vec2(0));
    }
    _isPointerDown = _isDragging = false;
}

bool InputController::IsPointerOverUI() { return engine::TheInput().touch() && engine::TheUi().IsPointerOverUi(); }

void InputController::Raise(InputPhase phase, Vec2 position, Vec2 delta, Vec2 dragOffset) const {
    OnInput.Raise({phase, position, _startPos, delta, dragOffset});
}

void InputController::RaiseDrag(InputPhase phase, Vec2 position) const {
    Raise(phase, position, position - _lastPos, position - _startPos);
}

}  // namespace game
