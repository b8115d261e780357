#include "engine/base/Ref.h"

#include <deque>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "engine/base/TypeName.h"

namespace engine {
namespace {

/// Counters are reused and never freed, which is what lets a stale handle read its own.
class CounterPool {
public:
    std::uint64_t* Take() {
        const std::scoped_lock lock(_mutex);
        if (_free.empty()) {
            return &_counters.emplace_back();
        }
        std::uint64_t* counter = _free.back();
        _free.pop_back();
        return counter;
    }

    void Give(std::uint64_t* counter) {
        const std::scoped_lock lock(_mutex);
        _free.push_back(counter);
    }

private:
    std::mutex _mutex;  // Scenes and templates are built on the loading thread.
    std::deque<std::uint64_t> _counters;
    std::vector<std::uint64_t*> _free;
};

CounterPool& Pool() {
    static CounterPool pool;
    return pool;
}

}  // namespace

LifetimeSource::LifetimeSource() : _counter(Pool().Take()) {}

LifetimeSource::~LifetimeSource() {
    End();
    Pool().Give(_counter);
}

void ThrowMissingReference(const std::type_info& pointerType) {
    throw std::logic_error("Followed a " + TypeName(pointerType) + " that is unset or whose target is gone");
}

}  // namespace engine
