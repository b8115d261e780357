#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"

namespace test {

/// Keeps the log's lines, and fails the test at its end for each error that was not expected.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// How many lines contain `text`. Errors among them count as expected from now on.
    int Count(std::string_view text);
    bool Has(std::string_view text) { return Count(text) > 0; }

    /// Accepts errors that contain `text`, whenever they come.
    void Allow(std::string text);

    /// Every line so far, for a failure message.
    [[nodiscard]] std::string All() const;

private:
    struct Line {
        std::string text;
        bool unexpected;
    };

    std::vector<Line> _lines;
    std::vector<std::string> _allowed;
    engine::Log::Listener _listener;
};

}  // namespace test
