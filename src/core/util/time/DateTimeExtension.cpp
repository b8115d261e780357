#include "core/util/time/DateTimeExtension.h"

#include <optional>
#include <sstream>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Text.h"

namespace game::DateTimeExtension {
namespace {

using namespace std::chrono_literals;

DateTime Shifted(DateTime moment, std::chrono::seconds by) { return {moment.time + by, moment.kind}; }

date::year_month MonthOf(DateTime moment) { return moment.day().year() / moment.day().month(); }

std::optional<DateTime> ParseAs(const std::string& text, const std::string& pattern) {
    std::istringstream stream(text);
    stream.imbue(std::locale::classic());
    date::sys_time<std::chrono::nanoseconds> exact;
    if (!date::from_stream(stream, pattern.c_str(), exact) || stream.peek() != std::istream::traits_type::eof()) {
        return std::nullopt;
    }
    const auto moment = date::floor<std::chrono::milliseconds>(exact);
    const bool hasZone = pattern.ends_with('Z') || pattern.ends_with('z');
    return hasZone ? DateTime::Local(moment) : DateTime{date::local_days() + moment.time_since_epoch()};
}

}  // namespace

DateTime GetStartTimeCurrentDay(DateTime currentDate) { return {currentDate.midnight()}; }

DateTime GetEndTimeCurrentDay(DateTime currentDate) { return Shifted(GetStartTimeNextDay(currentDate), -1s); }

DateTime GetStartTimeNextDay(DateTime currentDate) { return {currentDate.midnight() + date::days(1)}; }

DateTime GetNextMonday(DateTime currentDate) { return Shifted(GetStartTimeCurrentWeek(currentDate), date::weeks(1)); }

DateTime GetStartTimeCurrentWeek(DateTime currentDate) {
    const date::local_days today = currentDate.midnight();
    return {today - (date::weekday(today) - date::Monday), currentDate.kind};
}

DateTime GetEndTimeCurrentWeek(DateTime currentDate) { return Shifted(GetNextMonday(currentDate), -1s); }

DateTime StartOfMonth(DateTime date) { return {date::local_days(MonthOf(date) / 1)}; }

DateTime EndOfMonth(DateTime date) { return Shifted(GetStartOfNextMonth(date), -1s); }

DateTime GetStartOfNextMonth(DateTime date) { return {date::local_days((MonthOf(date) + date::months(1)) / 1)}; }

bool IsInCurrentMonth(DateTime date) { return MonthOf(date) == MonthOf(DateTime::Now()); }

std::string DateToStringISO8601(DateTime input) {
    return date::format(std::locale::classic(), "%FT%T", date::floor<std::chrono::seconds>(input.time));
}

DateTime ParseISO8601(std::string_view input) {
    const std::string text = engine::text::Trim(input);
    for (const char* day : {"%F", "%m/%d/%Y"}) {
        for (const char* time : {"T%T", " %T", "T%R", " %R", ""}) {
            for (const char* zone : {"", "Z", "%Ez"}) {
                if (const std::optional<DateTime> read = ParseAs(text, fmt::format("{}{}{}", day, time, zone))) {
                    return *read;
                }
            }
        }
    }
    throw std::invalid_argument(fmt::format("\"{}\" is not a date", input));
}

}  // namespace game::DateTimeExtension
