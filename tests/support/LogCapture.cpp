/*
 * Collects log lines through a listener and marks those at Error level or above as unexpected.
 * Counting a text clears that mark on the lines that contain it, and each line still marked at
 * destruction fails the test.
 */
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace test {

LogCapture::LogCapture()
    : _listener([this](engine::LogLevel level, std::string_view text) {
          _lines.push_back({std::string(text), level >= engine::LogLevel::Error});
      }) {}

LogCapture::~LogCapture() {
    // Allowed texts are applied only here, so an error may come before or after its Allow call.
    for (const std::string& text : _allowed) {
        Count(text);
    }
    for (const Line& line : _lines) {
        EXPECT_FALSE(line.unexpected) << "Unexpected error in the log: " << line.text;
    }
}

void LogCapture::Allow(std::string text) { _allowed.push_back(std::move(text)); }

int LogCapture::Count(std::string_view text) {
    int count = 0;
    for (Line& line : _lines) {
        if (line.text.find(text) != std::string::npos) {
            line.unexpected = false;
            ++count;
        }
    }
    return count;
}

std::string LogCapture::All() const {
    std::string all;
    for (const Line& line : _lines) {
        all += line.text + '\n';
    }
    return all;
}

}  // namespace test
