#pragma once

#include <functional>
#include <optional>
#include <string>

namespace playtest {

class Journal;
class Phone;
class Words;

/// Something that a script expects or waits for.
struct Condition {
    std::string expected;

    /// What there is instead; nothing when the condition holds.
    std::function<std::optional<std::string>()> mismatch;

    static Condition Read(Words& words, Phone& phone, const Journal& journal);
};

}  // namespace playtest
