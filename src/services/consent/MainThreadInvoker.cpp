/*
 * Hands work from other threads to the main thread: Run appends under the mutex, and OnUpdate
 * takes the actions out one by one, oldest first.
 */
#include "services/consent/MainThreadInvoker.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<MainThreadInvoker>("MainThreadInvoker");

// A thread's own copy of the pointer keeps the queue and its mutex alive when the world goes
// first.
struct WorldQueue {
    std::shared_ptr<MainThreadInvoker::Queue> queue = std::make_shared<MainThreadInvoker::Queue>();
};

}  // namespace

void MainThreadInvoker::Queue::Run(Callback action) {
    const std::scoped_lock lock(_mutex);
    _actions.push_back(std::move(action));
}

std::optional<Callback> MainThreadInvoker::Queue::Take() {
    const std::scoped_lock lock(_mutex);
    if (_actions.empty()) {
        return std::nullopt;
    }
    Callback action = std::move(_actions.front());
    _actions.pop_front();
    return action;
}

const std::shared_ptr<MainThreadInvoker::Queue>& MainThreadInvoker::Shared() { return PerWorld<WorldQueue>().queue; }

void MainThreadInvoker::OnUpdate() {
    // Take has released the mutex before the action runs, so an action may call Run itself without
    // a deadlock.
    while (const std::optional<Callback> action = Shared()->Take()) {
        engine::Guarded([&action] { Call(*action); });
    }
}

}  // namespace game
