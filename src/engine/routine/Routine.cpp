#include "engine/routine/Routine.h"

#include "engine/routine/RoutineTask.h"

namespace engine {

void Routine::promise_type::Suspend(const Wait& wait) { _task->Suspend(wait); }

void Routine::promise_type::Enter(Frame inner) { _task->Enter(inner); }

void RoutineHandle::Stop() {
    if (RoutineTask* task = std::exchange(_task, nullptr).get()) {
        task->Stop();
    }
}

}  // namespace engine
