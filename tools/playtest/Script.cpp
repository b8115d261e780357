/*
 * Cuts a script into numbered lines, and a line into words. `Parse` lets `Words` decide which
 * lines are empty, and the readers for numbers take their text through `Word`. After construction
 * and after each word, `_rest` starts at the next word or is empty, so `AtEnd` needs no search.
 * `Words` only views the line, which must outlive it.
 */
#include "playtest/Script.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/assets/JsonNode.h"

namespace playtest {
namespace text = engine::text;
namespace {

// Lines are split at `\n` alone, so the `\r` of a Windows line ending has to count as blank.
constexpr std::string_view Blanks = " \t\r";

/// The first of `stops` that stands outside quotes, or the end.
std::size_t FindUnquoted(std::string_view line, std::string_view stops) {
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Inside quotes a backslash takes the next character with it, so `\"` does not close them.
        if (quoted && line[i] == '\\') {
            ++i;
        } else if (line[i] == '"') {
            quoted = !quoted;
        } else if (!quoted && stops.find(line[i]) != std::string_view::npos) {
            return i;
        }
    }
    if (quoted) {
        throw Failure("a quotation mark is not closed");
    }
    return line.size();
}

}  // namespace

void Words::SkipBlanks() {
    // With blanks alone the search gives `npos`, which `min` turns into the whole length.
    _rest.remove_prefix(std::min(_rest.find_first_not_of(Blanks), _rest.size()));
    if (_rest.starts_with('#')) {
        _rest = {};
    }
}

std::string Words::Word(std::string_view meaning) {
    if (AtEnd()) {
        throw Failure(fmt::format("expected {}, found the end of the line", meaning));
    }
    std::string word(_rest.substr(0, FindUnquoted(_rest, " \t\r#")));
    _rest.remove_prefix(word.size());
    SkipBlanks();

    // @"A name" is a word too.
    if (const std::size_t quote = word.find('"'); quote <= 1 && word.ends_with('"')) {
        // The end goes first, then the opening quote at 0 or 1: `@"A name"` becomes `@A name`.
        word.pop_back();
        return text::ReplaceAll(word.erase(quote, 1), "\\\"", "\"");
    }
    return word;
}

int Words::Integer(std::string_view meaning) {
    const std::string word = Word(meaning);
    if (const std::optional<int> number = text::Parse<int>(word)) {
        return *number;
    }
    throw Failure(fmt::format("expected {}, found \"{}\"", meaning, word));
}

double Words::Seconds() {
    const std::string word = Word("seconds");
    // A missing number compares as false with 0, and so does NaN; infinity needs the second test.
    if (const std::optional<double> seconds = text::Parse<double>(word); seconds >= 0 && std::isfinite(*seconds)) {
        return *seconds;
    }
    throw Failure(fmt::format("expected seconds, found \"{}\"", word));
}

std::string Words::Rest(std::string_view meaning) {
    if (AtEnd()) {
        // Throws, with the same message as for any missing word.
        return Word(meaning);
    }
    const std::string_view rest = std::exchange(_rest, {});
    return text::Trim(rest.substr(0, FindUnquoted(rest, "#")));
}

void Words::ExpectEnd() const {
    if (!AtEnd()) {
        throw Failure(fmt::format("expected the end of the line, found \"{}\"", _rest));
    }
}

Script Script::Parse(std::string_view text, std::filesystem::path file) {
    Script script{std::move(file), {}};
    int number = 0;
    for (const std::string& line : text::Split(text, '\n')) {
        // Skipped lines count too, so the number is the one that an editor shows.
        ++number;
        if (!Words(line).AtEnd()) {
            script.lines.push_back({number, text::Trim(line)});
        }
    }
    return script;
}

Script Script::Load(const std::filesystem::path& file) { return Parse(engine::ReadFile(file, file.string()), file); }

}  // namespace playtest
