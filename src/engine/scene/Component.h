#pragma once

#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {

class Fields;
class Object;
class Transform;

/// One behaviour of an object, which owns it. It is *created* when its object is first active in the world, then
/// *enabled*, then has its *first frame*; destruction waits for the end of the frame.
///
/// The constructor, `Describe` and the destructor must not touch the world: they also run for templates, on the
/// loading thread. Whatever a callback throws is logged and the frame goes on.
class Component : public Referable {
public:
    Component() = default;
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    /// Lists the authored fields; an override calls its base's first, unless that is this one.
    virtual void Describe(Fields& /*fields*/) {}

    [[nodiscard]] Object& object() const { return *_object; }
    [[nodiscard]] Transform& transform() const;

    /// The component's own switch. Switching it off stops its frame callbacks, but not its routines.
    [[nodiscard]] bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    [[nodiscard]] bool IsActiveAndEnabled() const { return _running; }

    /// Removes this component alone, at the end of the frame.
    void Destroy();

    /// Runs the routine up to its first wait. It stops when the object is switched off or this component destroyed,
    /// and does not start on an object that is off.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `call` after `seconds` of game time, also when the object is off by then. `name` serves to cancel it.
    void Invoke(std::string name, float seconds, Callback call);
    void CancelInvoke(std::string_view name);
    [[nodiscard]] bool IsInvoking(std::string_view name) const;

    /// Lasts until the component is next disabled.
    [[nodiscard]] Lifetime WhileEnabled() const { return _enabledSpan.current(); }

protected:
    /// For `OnEnabled`: subscribes a method of this component until it is disabled.
    template <class Self, class... Args, class... Parameters>
    void Listen(Event<Args...>& event, void (Self::*method)(Parameters...)) {
        auto* self = static_cast<Self*>(this);
        event.Subscribe(*this, WhileEnabled(), [self, method](Args... args) { (self->*method)(args...); });
    }

    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    virtual void OnFirstFrame() {}
    virtual void OnFixedStep() {}
    virtual void OnUpdate() {}
    virtual void OnAnimate() {}  ///< After routines and tweens: the turn of skeletons and particles.
    virtual void OnLateUpdate() {}
    virtual void OnDisabled() {}
    virtual void OnDestroyed() {}  ///< Only for one that was created.

    // These reach every created component of an active object.
    virtual void OnAppPause(bool /*paused*/) {}
    virtual void OnAppFocus(bool /*focused*/) {}
    virtual void OnAppQuit() {}

private:
    friend class Hierarchy;
    friend class Object;
    friend class World;

    /// Runs the callbacks that bring the component in line with its own and its object's switches.
    void Refresh();
    void TearDown();

    Object* _object = nullptr;
    LifetimeSource _enabledSpan;
    bool _enabled = true;
    bool _created = false;
    bool _running = false;  ///< Between `OnEnabled` and `OnDisabled`.
    bool _hadFirstFrame = false;
    bool _hasRoutines = false;
    bool _tornDown = false;
};

}  // namespace engine
