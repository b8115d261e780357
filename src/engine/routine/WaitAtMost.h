#pragma once

#include "engine/routine/Routine.h"
#include "engine/scene/World.h"

namespace engine {

/// Waits until `isDone` holds, for at most `seconds` of game time; not at all when it already does. It is not asked
/// again once the time is up.
template <class Predicate>
Routine WaitAtMost(double seconds, Predicate isDone) {
    for (double waited = 0; !HasReached(waited, seconds) && !isDone(); waited += Time().deltaTime()) {
        co_await NextFrame();
    }
}

}  // namespace engine
