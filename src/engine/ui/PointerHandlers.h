// What a component derives from to hear the finger. An event goes to the nearest object, from the touched graphic up,
// that has an enabled handler of its kind, and there to every such handler.
#pragma once

#include "engine/base/Math.h"

namespace engine {

/// In screen pixels.
struct PointerEvent {
    Vec2 position{0};
    Vec2 delta{0};  ///< Since the last frame.
    Vec2 pressPosition{0};
};

class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent& /*event*/) {}

    /// The press is over: the finger was lifted, wherever that was, or began to drag another object.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}

    /// After `OnPointerUp`, when the finger was lifted over the object that it went down on.
    virtual void OnPointerClick(const PointerEvent& /*event*/) {}

protected:
    ~PointerHandler() = default;
};

class DragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}

protected:
    ~DragHandler() = default;
};

}  // namespace engine
