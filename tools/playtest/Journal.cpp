/*
 * Collects the game's log through a listener and answers a script's questions about it. Lines last
 * for one launch, while errors stay for good, with a mark where the present launch begins. The
 * listener and the readers share one mutex, so a line logged on another thread cannot disturb a
 * search.
 */
#include "playtest/Journal.h"

#include <algorithm>

namespace playtest {
namespace {

bool Contains(std::string_view line, std::string_view text) { return line.find(text) != std::string_view::npos; }

}  // namespace

// The listener is the last member, so the mutex and lists exist before it and outlive it.
Journal::Journal()
    : _listener([this](engine::LogLevel level, std::string_view text) {
          const std::scoped_lock lock(_mutex);
          _lines.emplace_back(text);
          if (level >= engine::LogLevel::Error) {
              _errors.emplace_back(text);
          }
      }) {}

void Journal::BeginLaunch() {
    const std::scoped_lock lock(_mutex);
    _lines.clear();
    _errorsBeforeLaunch = _errors.size();
}

int Journal::Count(std::string_view text) const {
    const std::scoped_lock lock(_mutex);
    return static_cast<int>(
        std::count_if(_lines.begin(), _lines.end(), [text](const std::string& line) { return Contains(line, text); }));
}

std::string Journal::Tail(std::size_t count) const {
    const std::scoped_lock lock(_mutex);
    std::string tail;
    // With 3 lines and a count of 10, the minimum makes this start at 0 instead of wrapping below
    // it.
    for (std::size_t i = _lines.size() - std::min(count, _lines.size()); i < _lines.size(); ++i) {
        tail += "  " + _lines[i] + '\n';
    }
    return tail;
}

std::string Journal::ErrorsSinceLaunch(std::size_t count) const {
    const std::scoped_lock lock(_mutex);
    std::string errors;
    // With 5 errors before the launch, 7 now and a count of 4, this gives the errors at 5 and 6.
    for (std::size_t i = _errorsBeforeLaunch; i < std::min(_errors.size(), _errorsBeforeLaunch + count); ++i) {
        errors += "  " + _errors[i] + '\n';
    }
    return errors;
}

void Journal::Allow(std::string text) {
    const std::scoped_lock lock(_mutex);
    _allowed.push_back(std::move(text));
}

std::optional<std::string> Journal::FirstUnexpectedError() const {
    const std::scoped_lock lock(_mutex);
    for (const std::string& error : _errors) {
        if (std::none_of(_allowed.begin(), _allowed.end(), [&](const auto& text) { return Contains(error, text); })) {
            return error;
        }
    }
    return std::nullopt;
}

}  // namespace playtest
