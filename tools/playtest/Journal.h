#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace playtest {

/// The game's log, as a script sees it.
class Journal {
public:
    Journal();

    /// Forgets the lines so far, but no error.
    void BeginLaunch();

    /// How many lines since the last launch contain `text`.
    [[nodiscard]] int Count(std::string_view text) const;

    /// The last `count` lines.
    [[nodiscard]] std::string Tail(std::size_t count) const;

    /// The first `count` errors since the last launch, allowed ones too, a line each.
    [[nodiscard]] std::string ErrorsSinceLaunch(std::size_t count) const;

    /// Accepts errors that contain `text`, earlier ones too.
    void Allow(std::string text);
    [[nodiscard]] std::optional<std::string> FirstUnexpectedError() const;

private:
    mutable std::mutex _mutex;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    std::size_t _errorsBeforeLaunch = 0;
    std::vector<std::string> _allowed;
    engine::Log::Listener _listener;
};

}  // namespace playtest
