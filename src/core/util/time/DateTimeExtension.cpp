/*
 * Finds the bounds of the day, week and month around a wall-clock time, and writes and reads dates
 * as text. Ends are derived from the start of the following period, less one second.
 */
#include "core/util/time/DateTimeExtension.h"

#include <stdexcept>

#include <fmt/core.h>

#include "core/util/time/WrittenDate.h"

namespace game::DateTimeExtension {
namespace {

using namespace std::chrono_literals;

DateTime Shifted(DateTime moment, std::chrono::seconds by) { return {moment.time + by, moment.kind}; }

date::year_month MonthOf(DateTime moment) { return moment.day().year() / moment.day().month(); }

}  // namespace

// The kind falls back to Unspecified here and in the month functions, while the week functions
// keep it. It matters because == compares kinds too.
DateTime GetStartTimeCurrentDay(DateTime currentDate) { return {currentDate.midnight()}; }

// Gives 23:59:59.000, so the day's last 999 milliseconds lie after it.
DateTime GetEndTimeCurrentDay(DateTime currentDate) { return Shifted(GetStartTimeNextDay(currentDate), -1s); }

DateTime GetStartTimeNextDay(DateTime currentDate) { return {currentDate.midnight() + date::days(1)}; }

DateTime GetNextMonday(DateTime currentDate) { return Shifted(GetStartTimeCurrentWeek(currentDate), date::weeks(1)); }

DateTime GetStartTimeCurrentWeek(DateTime currentDate) {
    const date::local_days today = currentDate.midnight();
    // Weekdays subtract to 0 to 6 days, so a Sunday goes back six days to its Monday.
    return {today - (date::weekday(today) - date::Monday), currentDate.kind};
}

DateTime GetEndTimeCurrentWeek(DateTime currentDate) { return Shifted(GetNextMonday(currentDate), -1s); }

DateTime StartOfMonth(DateTime date) { return {date::local_days(MonthOf(date) / 1)}; }

DateTime EndOfMonth(DateTime date) { return Shifted(GetStartOfNextMonth(date), -1s); }

// Adding to a year and month rolls December over into January of the next year.
DateTime GetStartOfNextMonth(DateTime date) { return {date::local_days((MonthOf(date) + date::months(1)) / 1)}; }

bool IsInCurrentMonth(DateTime date) { return MonthOf(date) == MonthOf(DateTime::Now()); }

std::string DateToStringISO8601(DateTime input) {
    // The classic locale keeps the text the same on every device; milliseconds and kind are not
    // written.
    return date::format(std::locale::classic(), "%FT%T", date::floor<std::chrono::seconds>(input.time));
}

DateTime ParseISO8601(std::string_view input) {
    const std::optional<WrittenDate> written = WrittenDate::Read(input);
    if (!written) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a date", input));
    }
    const auto reading = date::floor<std::chrono::milliseconds>(written->reading);
    // Text with a zone becomes the device's local time; without one it keeps the clock reading as
    // written, of Unspecified kind.
    return written->zoned ? DateTime::Local(reading) : DateTime{date::local_days() + reading.time_since_epoch()};
}

}  // namespace game::DateTimeExtension
