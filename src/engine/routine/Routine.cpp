/*
 * Passes a routine's waits, its nested routines and a handle's stop on to the task.
 */
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineTask.h"

namespace engine {

void RoutinePromise::Suspend(const Wait& wait) { _task->Suspend(wait); }

void RoutinePromise::Enter(RoutineFrame inner) { _task->Enter(inner); }

void RoutineHandle::Stop() {
    // Emptied first, so the handle already reads as done while the task stops.
    if (RoutineTask* task = std::exchange(_task, nullptr).get()) {
        task->Stop();
    }
}

}  // namespace engine
