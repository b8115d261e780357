#pragma once

#include <mutex>
#include <vector>

#include "engine/base/Event.h"
#include "engine/base/Log.h"

namespace engine {

/// Work that other threads hand to the main one, which runs it early in the next frame. A thread that may outlive the
/// world shares the queue; what it posts after the world's end is dropped.
class MainThreadQueue {
public:
    void Post(Callback work) {
        const std::scoped_lock lock(_mutex);
        _waiting.push_back(std::move(work));
    }

    void Drain() {
        std::vector<Callback> taken;
        {
            const std::scoped_lock lock(_mutex);
            taken.swap(_waiting);
        }
        for (const Callback& work : taken) {
            Guarded(work);
        }
    }

private:
    std::mutex _mutex;
    std::vector<Callback> _waiting;
};

}  // namespace engine
