/*
 * Small helpers over the current world's clock and preferences, with rules for comparing names and
 * reading numbers that do not depend on the locale.
 */
#include "tracker/TrackerCommon.h"

#include <array>
#include <charconv>
#include <chrono>
#include <utility>

#include "engine/assets/Preferences.h"
#include "engine/scene/World.h"

namespace tracker {

std::int64_t NowMillis() {
    return std::chrono::floor<std::chrono::milliseconds>(engine::Time().Now().time_since_epoch()).count();
}

engine::Preferences& Store() { return engine::Prefs(); }

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // Equal lengths let the loop index both names with one i.
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

bool ParseInt64(std::string_view text, std::int64_t& number) {
    std::int64_t parsed = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // Parsing stops at the first character that does not fit, so "12a" fails on stop, and a number
    // too large fails on error. A leading plus or space is refused too. On failure number stays
    // untouched.
    if (text.empty() || error != std::errc{} || stop != end) {
        return false;
    }
    number = parsed;
    return true;
}

int PriorityLevel(std::string_view eventName) {
    static constexpr std::array<std::pair<std::string_view, int>, 3> Levels{
        {{"first_open", 3}, {"session_start", 2}, {"ad_impression", 1}}};
    // Case is ignored, so "First_Open" gives 3.
    for (const auto& [name, level] : Levels) {
        if (SameName(eventName, name)) {
            return level;
        }
    }
    return 0;
}

}  // namespace tracker
