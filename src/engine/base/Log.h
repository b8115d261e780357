#pragma once

#include <functional>
#include <string_view>

#include <fmt/core.h>

namespace engine {

/// `Exception` is a fault in our own code that the frame loop caught and survived.
enum class LogLevel { Info, Warning, Error, Exception };

/// The game's log. Lines go to every `Listener` alive; any thread may write.
class Log {
public:
    template <class... Args>
    static void Info(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Info, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Warning(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Warning, format, fmt::make_format_args(args...));
    }

    template <class... Args>
    static void Error(fmt::format_string<Args...> format, Args&&... args) {
        Format(LogLevel::Error, format, fmt::make_format_args(args...));
    }

    static void Write(LogLevel level, std::string_view text);

    /// Hears every line for as long as it lives, on the thread that wrote the line. Listeners are called one at a
    /// time and may log themselves.
    class Listener {
    public:
        using Handler = std::function<void(LogLevel, std::string_view)>;

        explicit Listener(Handler handler);
        ~Listener();
        Listener(const Listener&) = delete;
        Listener& operator=(const Listener&) = delete;

    private:
        friend class Log;
        Handler _handler;
    };

private:
    static void Format(LogLevel level, fmt::string_view format, fmt::format_args args);
};

/// How flags are spelled in the log.
constexpr std::string_view BoolText(bool flag) { return flag ? "True" : "False"; }

/// Runs `work`, logging what it throws: a fault in one callback must not take the frame, or the game, with it.
template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (const std::exception& fault) {
        Log::Write(LogLevel::Exception, fault.what());
    }
}

}  // namespace engine
