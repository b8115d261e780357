/*
 * Keeps a component in step with its own switch and its object's. Refresh compares the switches
 * with `_created` and `_running` and runs the callbacks that close the gap; SetEnabled and
 * TearDown set a flag and leave the rest to it. Routines are filed with the scheduler under
 * `this`, delayed calls under the component's lifetime.
 */
#include "engine/scene/Component.h"

#include "engine/base/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Object.h"
#include "engine/scene/TimedCalls.h"
#include "engine/scene/World.h"

namespace engine {

Transform& Component::transform() const { return _object->transform(); }

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    // Before creation the flag is only stored, as Refresh could create the component ahead of its
    // turn.
    if (_created) {
        Refresh();
    }
}

void Component::Destroy() { CurrentWorld().hierarchy().Doom(*this); }

RoutineHandle Component::StartRoutine(Routine routine) {
    if (_tornDown || !_object->activeInHierarchy()) {
        Log::Info("A routine was not started: \"{}\" is switched off", _object->name);
        return {};
    }
    _hasRoutines = true;
    return CurrentWorld().routines().Start(std::move(routine), this);
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) {
        CurrentWorld().routines().StopAllOf(this);
    }
}

void Component::Invoke(std::string name, float seconds, Callback call) {
    PerWorld<TimedCalls>().Add(lifetime(), std::move(name), seconds, std::move(call));
}

void Component::CancelInvoke(std::string_view name) { PerWorld<TimedCalls>().Cancel(lifetime(), name); }

bool Component::IsInvoking(std::string_view name) const { return PerWorld<TimedCalls>().Has(lifetime(), name); }

void Component::Refresh() {
    // Any callback may flip the switches again, so they are read afresh before each step.
    const auto isActive = [this] { return !_tornDown && _object->activeInHierarchy(); };
    if (!_created && isActive()) {
        // Set before the callback, so that a Refresh from within it does not create the component
        // twice.
        _created = true;
        CurrentWorld().hierarchy().Enlist(*this);
        Guarded([this] { OnCreated(); });
    }
    if (!isActive()) {
        StopAllRoutines();
    }
    const bool shouldRun = _enabled && isActive();
    if (shouldRun == _running) {
        return;
    }
    // Also set first: if OnEnabled switches the component off, the nested Refresh sees it running
    // and calls OnDisabled.
    _running = shouldRun;
    if (shouldRun) {
        Guarded([this] { OnEnabled(); });
    } else {
        // Ended first, so what was tied to WhileEnabled is over when OnDisabled runs.
        _enabledSpan.End();
        Guarded([this] { OnDisabled(); });
    }
}

void Component::TearDown() {
    if (std::exchange(_tornDown, true)) {
        return;
    }
    // With `_tornDown` set nothing counts as active, so this stops the routines and calls
    // OnDisabled if it was running, before OnDestroyed.
    Refresh();
    if (_created) {
        Guarded([this] { OnDestroyed(); });
    }
}

}  // namespace engine
