#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "core/Engine.h"

namespace game {

/// Brings the consent SDK's answers back to the main thread: the component in the first scene runs them in its update.
class MainThreadInvoker : public engine::Component {
public:
    /// The world's queue, shared with the threads that fill it. What they add after the world's end is dropped.
    class Queue {
    public:
        /// From any thread.
        void Run(Callback action);

    private:
        friend class MainThreadInvoker;
        std::optional<Callback> Take();

        std::mutex _mutex;
        std::deque<Callback> _actions;
    };

    /// Call it on the main thread, and hand the result to the other.
    static const std::shared_ptr<Queue>& Shared();

protected:
    /// Also runs what is queued meanwhile.
    void OnUpdate() override;
};

}  // namespace game
