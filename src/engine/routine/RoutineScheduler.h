#pragma once

#include <memory>
#include <vector>

#include "engine/routine/RoutineTask.h"

namespace engine {

/// A world's running routines, resumed in the order in which they were started.
class RoutineScheduler {
public:
    explicit RoutineScheduler(const Clock& clock) : _clock(clock) {}

    /// Runs the routine up to its first wait.
    RoutineHandle Start(Routine routine, const void* owner);
    void StopAllOf(const void* owner);
    void StopAll();

    /// Resumes those that are due in a pass of this kind; see `RoutineTask::IsDue`.
    void Run(Wait::Kind pass);

    /// The same for the routines of these owners alone.
    void Run(Wait::Kind pass, const std::vector<const void*>& owners);

private:
    template <class Chosen>
    void RunWhere(Wait::Kind pass, Chosen chosen);

    const Clock& _clock;
    std::vector<std::unique_ptr<RoutineTask>> _tasks;
};

}  // namespace engine
