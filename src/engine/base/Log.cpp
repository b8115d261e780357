/*
 * Formats lines and passes them to the listeners, which enter a shared list when constructed and
 * leave it when destroyed, all under one mutex.
 */
#include "engine/base/Log.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {

struct Audience {
    // Recursive, because a handler that logs or adds a listener locks it again on the same thread.
    std::recursive_mutex mutex;
    std::vector<Log::Listener*> listeners;
};

Audience& TheAudience() {
    static Audience audience;
    return audience;
}

}  // namespace

void Log::Format(LogLevel level, fmt::string_view format, fmt::format_args args) {
    Write(level, fmt::vformat(format, args));
}

void Log::Write(LogLevel level, std::string_view text) {
    Audience& audience = TheAudience();
    const std::scoped_lock lock(audience.mutex);
    // By index, since a listener may add another.
    for (std::size_t i = 0; i < audience.listeners.size(); ++i) {  // NOLINT(modernize-loop-convert)
        audience.listeners[i]->_handler(level, text);
    }
}

Log::Listener::Listener(Handler handler) : _handler(std::move(handler)) {
    const std::scoped_lock lock(TheAudience().mutex);
    TheAudience().listeners.push_back(this);
}

Log::Listener::~Listener() {
    // Waits for a line being written on another thread, so its loop never meets a destroyed
    // listener.
    const std::scoped_lock lock(TheAudience().mutex);
    std::erase(TheAudience().listeners, this);
}

}  // namespace engine
