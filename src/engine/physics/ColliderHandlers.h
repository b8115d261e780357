// What a component derives from to hear of the colliders on its own object. Only enabled components are told.
#pragma once

namespace engine {

class Collider;

/// A press goes to the topmost collider under the finger, unless UI covers it, and stays with it until the lift.
class PressHandler {
public:
    virtual void OnPress() {}
    virtual void OnPressDrag() {}  ///< In each later frame while the finger is down, moving or not.
    virtual void OnPressRelease() {}

protected:
    ~PressHandler() = default;
};

/// For an object with a trigger, which is compared with the colliders of other objects at each fixed step.
class TriggerHandler {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}

    /// Also when either is switched off, but not when either is destroyed.
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerHandler() = default;
};

}  // namespace engine
