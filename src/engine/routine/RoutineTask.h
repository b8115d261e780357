#pragma once

#include <cstdint>
#include <optional>

#include "engine/base/Clock.h"
#include "engine/routine/Routine.h"

namespace engine {

/// One started routine with those nested in it. The scheduler owns it.
class RoutineTask : public Referable {
public:
    RoutineTask(Routine routine, const void* owner, const Clock& clock);

    /// Runs up to the next wait or the end.
    void Resume();
    void Stop();

    /// Whether the wait is one that a pass of the given kind ends now. `GameTime` stands for the once-a-frame pass.
    [[nodiscard]] bool IsDue(Wait::Kind pass) const;

    [[nodiscard]] bool HasEnded() const { return !_routine; }
    [[nodiscard]] const void* owner() const { return _owner; }

    void Suspend(const Wait& wait);
    void Enter(RoutineFrame inner);

private:
    std::optional<Routine> _routine;
    RoutineFrame _current;  ///< The innermost frame.
    const void* _owner;     ///< Compared, never followed.
    const Clock& _clock;
    Wait _wait;
    double _dueTime = 0;
    std::int64_t _suspendedInFrame = 0;
    bool _running = false;
    bool _waiting = false;
    bool _stopped = false;
};

}  // namespace engine
