#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Text.h"

namespace playtest {

/// A line that cannot be understood, or that did not come true.
class Failure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of one line, read from left to right. A word in double quotes may hold spaces, `#` and `\"`. Every reader
/// throws `Failure` when the next word is missing or of another kind.
class Words {
public:
    explicit Words(std::string_view line) : _rest(line) { SkipBlanks(); }

    [[nodiscard]] bool AtEnd() const { return _rest.empty(); }
    [[nodiscard]] bool NextIsQuoted() const { return _rest.starts_with('"'); }

    std::string Word(std::string_view meaning);
    int Integer(std::string_view meaning);
    double Seconds();
    double SecondsOr(double fallback) { return AtEnd() ? fallback : Seconds(); }

    /// All that is left, as written, without the comment.
    std::string Rest(std::string_view meaning);
    void ExpectEnd() const;

private:
    void SkipBlanks();

    std::string_view _rest;
};

struct Line {
    int number;
    std::string text;
};

struct Script {
    std::filesystem::path file;
    std::vector<Line> lines;  ///< Without empty ones and comments.

    static Script Parse(std::string_view text, std::filesystem::path file);
    static Script Load(const std::filesystem::path& file);
};

}  // namespace playtest
