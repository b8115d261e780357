/*
 * Keeps calls with the game time at which they are due, and makes the due ones in the TimedCalls
 * phase. Calling or cancelling only clears an entry's owner; the sweep at the end of Run erases
 * it, so indices hold while calls are being made.
 */
#include "engine/scene/TimedCalls.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/World.h"

namespace engine {

void TimedCalls::Add(Lifetime owner, std::string name, float seconds, Callback call) {
    _entries.push_back({owner, std::move(name), Time().time() + seconds, std::move(call)});
}

void TimedCalls::Cancel(Lifetime owner, std::string_view name) {
    for (Entry& entry : _entries) {
        if (entry.owner == owner && entry.name == name) {
            entry.owner = {};
        }
    }
}

bool TimedCalls::Has(Lifetime owner, std::string_view name) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& entry) { return entry.owner == owner && entry.name == name; });
}

void TimedCalls::Run(Phase phase) {
    if (phase != Phase::TimedCalls) {
        return;
    }
    // A call may add others and so move the vector, hence the index. The count is taken
    // beforehand, so what is added waits for the next frame, even with a delay of zero.
    for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
        if (_entries[i].owner && HasReached(Time().time(), _entries[i].dueTime)) {
            // Cleared before the call, so that Has no longer finds it from within.
            _entries[i].owner = {};
            Guarded(std::exchange(_entries[i].call, nullptr));
        }
    }
    std::erase_if(_entries, [](const Entry& entry) { return !entry.owner; });
}

}  // namespace engine
