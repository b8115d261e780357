/*
 * Owns the tasks of started routines and resumes those that are due, pass by pass. Stopped or
 * finished tasks stay in the list until the end of a `Run`, so indices hold while routines are
 * running.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

// The loops go by index: a routine may start others while it runs, and its destructors while it is stopped.

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner) {
    // The task lies on the heap, so this reference survives the list growing when the routine
    // starts others.
    RoutineTask& task = *_tasks.emplace_back(std::make_unique<RoutineTask>(std::move(routine), owner, _clock));
    const RoutineHandle handle(task);
    task.Resume();
    return handle;
}

void RoutineScheduler::StopAllOf(const void* owner) {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        if (_tasks[i]->owner() == owner) {
            _tasks[i]->Stop();
        }
    }
}

void RoutineScheduler::StopAll() {
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        _tasks[i]->Stop();
    }
}

void RoutineScheduler::Run(Wait::Kind pass) {
    RunWhere(pass, [](const RoutineTask&) { return true; });
}

void RoutineScheduler::Run(Wait::Kind pass, const std::vector<const void*>& owners) {
    RunWhere(pass,
             [&owners](const RoutineTask& task) { return std::ranges::find(owners, task.owner()) != owners.end(); });
}

template <class Chosen>
void RoutineScheduler::RunWhere(Wait::Kind pass, Chosen chosen) {
    // The count is taken once: a routine started during the pass has already run to its first wait
    // and is not looked at before the next pass.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        RoutineTask& task = *_tasks[i];
        try {
            if (chosen(task) && task.IsDue(pass)) {
                task.Resume();
            }
        } catch (const std::exception& fault) {
            // A condition that threw once would throw every frame.
            Log::Write(LogLevel::Exception, fault.what());
            task.Stop();
        }
    }
    // Removal waits until the loop is over, since it shifts the tasks behind.
    std::erase_if(_tasks, [](const auto& task) { return task->HasEnded(); });
}

}  // namespace engine
