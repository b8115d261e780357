#pragma once

#include "engine/base/Ref.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {

class Object;
struct Touch;

/// Turns the finger into presses, clicks and drags. The `UiSystem` owns it.
class PointerDispatcher {
public:
    /// Screen pixels that a finger moves before it drags.
    static constexpr float DragThreshold = 10;

    /// `touched` is the object of the topmost graphic under the finger, if any.
    void Dispatch(const Touch& touch, Object* touched);

private:
    void Press(Object* touched);
    void Move();
    void Lift(Object* touched);
    void EndPress();

    PointerEvent _event;
    Ref<Object> _pressed;
    Ref<Object> _dragged;
    bool _dragging = false;
};

}  // namespace engine
