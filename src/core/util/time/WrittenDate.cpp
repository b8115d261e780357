/*
 * Turns a date text into a point in time counted in steps of 100 ns. One regular expression
 * decides the form and splits the text into numbered groups; the ranges of the numbers are checked
 * afterwards, and a failure of either gives an empty result. A zone's offset is taken off, and the
 * result tells whether there was a zone.
 */
#include "core/util/time/WrittenDate.h"

#include <regex>
#include <string>

#include "engine/base/Text.h"

namespace game {
namespace {

using std::chrono::hours;
using std::chrono::minutes;
using std::chrono::seconds;

// Read by hand: the date library's own parser computes with the seconds that it failed to read.
const std::regex& Form() {
    static const std::regex form(R"((?:([+-]?\d{1,4})-(\d{1,2})-(\d{1,2})|(\d{1,2})/(\d{1,2})/(\d{1,4})))"  // the day
                                 R"((?:[T ](\d{1,2}):(\d{1,2})(?::(\d{1,2})(?:\.(\d{1,7}))?)?)?)"           // the clock
                                 R"((Z|([+-])(\d{2})(?::(\d{2}))?)?)");                                     // the zone
    return form;
}

// A group that is left out counts as 0, so "09:05" has second 0.
int Number(const std::ssub_match& digits) { return digits.matched ? std::stoi(digits.str()) : 0; }

/// Up to seven digits after the point, as steps of 100 ns.
WrittenDate::Ticks Fraction(const std::ssub_match& digits) {
    std::string padded = digits.str();
    // Padding on the right keeps the scale: ".5" becomes 5000000 steps, half a second, and no
    // fraction becomes 0.
    padded.resize(7, '0');
    return WrittenDate::Ticks(std::stoll(padded));
}

}  // namespace

std::optional<WrittenDate> WrittenDate::Read(std::string_view text) {
    const std::string trimmed = engine::text::Trim(text);
    std::smatch parts;
    if (!std::regex_match(trimmed, parts, Form())) {
        return std::nullopt;
    }
    // Groups 1 to 3 hold year, month, day; groups 4 to 6 hold month, day, year.
    const bool dashed = parts[1].matched;
    const date::year_month_day day{date::year(Number(parts[dashed ? 1 : 6])),
                                   date::month(static_cast<unsigned>(Number(parts[dashed ? 2 : 4]))),
                                   date::day(static_cast<unsigned>(Number(parts[dashed ? 3 : 5])))};
    const int hour = Number(parts[7]);
    const int minute = Number(parts[8]);
    const int second = Number(parts[9]);
    const int zoneHours = Number(parts[13]);
    const int zoneMinutes = Number(parts[14]);
    if (!day.ok() || hour > 23 || minute > 59 || second > 59 || zoneHours > 23 || zoneMinutes > 59) {
        return std::nullopt;
    }
    const minutes offset = (parts[12] == "-" ? -1 : 1) * (hours(zoneHours) + minutes(zoneMinutes));
    const Ticks clock = hours(hour) + minutes(minute) + seconds(second) + Fraction(parts[10]);
    // Local time is ahead of UTC by the offset: 09:00+07:00 reads as 02:00.
    return WrittenDate{date::sys_days(day) + clock - offset, parts[11].matched};
}

}  // namespace game
