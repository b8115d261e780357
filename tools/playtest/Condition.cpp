/*
 * Turns words of a script into a condition: a text of what is expected, and a function that gives
 * nothing while it holds, or else what was found instead. The words are read once, and an unknown
 * kind throws Failure at that point. The function looks at the game, the saved values or the log
 * anew at each call, so it can be asked repeatedly.
 */
#include "playtest/Condition.h"

#include "playtest/Game.h"
#include "playtest/Journal.h"
#include "playtest/Phone.h"
#include "playtest/Script.h"
#include "playtest/Sight.h"

namespace playtest {
namespace {

using Mismatch = std::optional<std::string>;

Mismatch Unless(bool holds, std::string found) { return holds ? std::nullopt : Mismatch(std::move(found)); }

Condition Equals(std::string_view subject, const std::string& wanted, std::function<std::string()> read) {
    return {fmt::format("{} {}", subject, wanted), [wanted, read = std::move(read)] {
                const std::string found = read();
                return Unless(found == wanted, found);
            }};
}

/// A saved value as a script would write it, whichever type it has.
std::string SavedText(const engine::Preferences& saved, const std::string& key) {
    if (!saved.HasKey(key)) {
        // This lets a script write "none" to expect that a key is not saved.
        return "none";
    }
    // Two different fallbacks reveal whether an integer is stored: without one, the calls give 0
    // and 1 and differ, while a stored 0 gives 0 twice.
    if (saved.GetInt(key, 0) == saved.GetInt(key, 1)) {
        return std::to_string(saved.GetInt(key));
    }
    // NaN as the fallback marks a value that is no float either, which leaves text.
    const float number = saved.GetFloat(key, std::numeric_limits<float>::quiet_NaN());
    return std::isnan(number) ? saved.GetString(key) : fmt::format("{}", number);
}

std::string ReadName(Words& words) {
    const std::string word = words.Word("@Name");
    if (!word.starts_with('@')) {
        throw Failure(fmt::format("expected @Name, found \"{}\"", word));
    }
    return word.substr(1);
}

Condition ReadAboutGame(const std::string& kind, Words& words) {
    if (kind == "state") {
        return Equals("state", words.Word("a state"), StateName);
    }
    if (kind == "level") {
        return Equals("level", std::to_string(words.Integer("a level")), [] { return std::to_string(LevelShown()); });
    }
    if (kind == "story") {
        return {"the story", [] { return Unless(IsStoryPlaying(), "no story scene playing"); }};
    }
    if (kind == "visible") {
        const std::string name = ReadName(words);
        return {name + " visible", [name] {
                    const Mismatch reason = WhyHidden(name);
                    // The text is built before Unless looks at the flag, so an empty reason needs
                    // a value here too.
                    return Unless(!reason, "it " + reason.value_or(""));
                }};
    }
    if (kind == "hidden") {
        const std::string name = ReadName(words);
        return {name + " hidden", [name] { return Unless(WhyHidden(name).has_value(), "it visible"); }};
    }
    // The message also names pref and log, which Read handles first, because any unknown word ends
    // up here.
    throw Failure(fmt::format("expected state, level, story, visible, hidden, pref or log, found \"{}\"", kind));
}

}  // namespace

// The condition keeps references to the phone and the journal, so both must outlive it.
Condition Condition::Read(Words& words, Phone& phone, const Journal& journal) {
    const std::string kind = words.Word("a condition");
    if (kind == "pref") {
        const std::string key = words.Word("a key");
        return Equals(key, words.Word("a value"), [&phone, key] { return SavedText(phone.preferences(), key); });
    }
    if (kind == "log") {
        const std::string text = words.Word("a text");
        return {fmt::format("\"{}\" in the log", text),
                [&journal, text] { return Unless(journal.Count(text) > 0, "no such line"); }};
    }
    Condition condition = ReadAboutGame(kind, words);
    // Only conditions about the game need the app running; once it has closed, the inner function
    // is not called. Saved values and the log can be tested either way.
    return {condition.expected, [&phone, inGame = std::move(condition.mismatch)] {
                return phone.IsRunning() ? inGame() : "the app closed";
            }};
}

}  // namespace playtest
