#pragma once

#include <utility>

#include "core/Engine.h"

namespace game {

/// Fires once in a run, when the remote configuration is first applied. A later subscriber is not told, so ask
/// `IsReady` first.
class RemoteConfigReadySignal {
public:
    static bool IsReady() { return Signal()._isFired; }
    static Event<>& OnReady() { return Signal()._onReady; }

    static void Fire() {
        if (!std::exchange(Signal()._isFired, true)) {
            OnReady().Raise();
        }
    }

    /// Forgets that it fired, and every subscriber.
    static void ResetOnPlay() { Signal() = {}; }

private:
    static RemoteConfigReadySignal& Signal() { return PerWorld<RemoteConfigReadySignal>(); }

    bool _isFired = false;
    Event<> _onReady;
};

}  // namespace game
