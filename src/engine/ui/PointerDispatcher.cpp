/*
 * Follows one finger from press to lift and sends events to the objects chosen when it went down.
 * Press and drag targets are found separately, so a button within a draggable list can have both.
 * Moving past the threshold starts the drag, and lifting settles the click and then ends the drag.
 */
#include "engine/ui/PointerDispatcher.h"

#include "engine/base/Log.h"
#include "engine/scene/Input.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

template <class Handler>
Handler* AsListening(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

template <class Handler>
Object* NearestWith(Object* object) {
    const auto listens = [](const auto& component) { return AsListening<Handler>(*component) != nullptr; };
    while (object != nullptr && std::ranges::none_of(object->components(), listens)) {
        object = object->parent();
    }
    return object;
}

template <class Handler>
void Send(const Ref<Object>& target, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    // By index, since a handler may add components.
    for (std::size_t i = 0; target && i < target->components().size(); ++i) {
        if (auto* handler = AsListening<Handler>(*target->components()[i])) {
            Guarded([&] { (handler->*method)(event); });
        }
    }
}

}  // namespace

void PointerDispatcher::Dispatch(const Touch& touch, Object* touched) {
    _event.position = touch.position;
    _event.delta = touch.delta;
    switch (touch.phase) {
        case TouchPhase::Began: Press(touched); break;
        case TouchPhase::Moved: Move(); break;
        case TouchPhase::Stationary: break;
        case TouchPhase::Ended: Lift(touched); break;
        // With nothing touched there is no click, but the release and the end of a drag are still
        // sent.
        case TouchPhase::Canceled: Lift(nullptr); break;
    }
}

void PointerDispatcher::Press(Object* touched) {
    _event.pressPosition = _event.position;
    _pressed = NearestWith<PointerHandler>(touched);
    _dragged = NearestWith<DragHandler>(touched);
    _dragging = false;
    Send(_pressed, &PointerHandler::OnPointerDown, _event);
}

void PointerDispatcher::Move() {
    // Measured from where the press began, not per frame: two moves of 6 pixels the same way add
    // up to 12 and start a drag.
    if (!_dragging && _dragged && Distance2D(_event.position, _event.pressPosition) >= DragThreshold) {
        _dragging = true;
        Send(_dragged, &DragHandler::OnBeginDrag, _event);
        // A drag of another object takes the press away, so no click follows. An object that hears
        // both keeps its press and may still be clicked after the drag.
        if (_pressed != _dragged) {
            EndPress();
        }
    }
    if (_dragging) {
        Send(_dragged, &DragHandler::OnDrag, _event);
    }
}

void PointerDispatcher::Lift(Object* touched) {
    // Settled before EndPress, which clears the pressed object.
    const Ref<Object> clicked = NearestWith<PointerHandler>(touched) == _pressed.get() ? _pressed : nullptr;
    EndPress();
    Send(clicked, &PointerHandler::OnPointerClick, _event);
    if (std::exchange(_dragging, false)) {
        Send(_dragged, &DragHandler::OnEndDrag, _event);
    }
    _dragged = nullptr;
}

// Cleared before the handlers run, so each press is released only once.
void PointerDispatcher::EndPress() { Send(std::exchange(_pressed, nullptr), &PointerHandler::OnPointerUp, _event); }

}  // namespace engine
