#include "tracker/EventDateUtil.h"

#include <array>
#include <chrono>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Log.h"

namespace tracker {
namespace {

using engine::Log;
using std::chrono::days;
using std::chrono::milliseconds;
using std::chrono::sys_days;
using std::chrono::sys_time;

constexpr std::array<const char*, 7> DayOfWeekMap{"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                  "Thursday", "Friday", "Saturday"};
constexpr std::int64_t MillisecondsPerHour = 3600000;

/// The instant as a calendar date, or a failure when its year is not one of 1 to 9999.
std::chrono::year_month_day DateOf(std::int64_t utcMs) {
    const sys_days day = std::chrono::floor<days>(sys_time<milliseconds>(milliseconds(utcMs)));
    const std::chrono::year_month_day date(day);
    if (date.year() < std::chrono::year(1) || date.year() > std::chrono::year(9999)) {
        throw std::out_of_range(fmt::format("{} is out of the calendar's range", utcMs));
    }
    return date;
}

std::int64_t DayNumber(const std::chrono::year_month_day& date) {
    return static_cast<int>(date.year()) * 10000LL + static_cast<unsigned>(date.month()) * 100LL +
           static_cast<unsigned>(date.day());
}

std::int64_t Shifted(std::int64_t utcMs, std::int32_t offsetSeconds) {
    return utcMs + static_cast<std::int64_t>(offsetSeconds) * 1000;
}

std::int64_t MillisecondsOfDay(std::int64_t ms) {
    const std::int64_t perDay = 24 * MillisecondsPerHour;
    return ((ms % perDay) + perDay) % perDay;
}

/// The midnight of a yyyyMMdd number, in UTC milliseconds.
std::optional<std::int64_t> MidnightOf(std::int64_t day) {
    const std::chrono::year_month_day date{std::chrono::year(static_cast<int>(day / 10000)),
                                           std::chrono::month(static_cast<unsigned>(day / 100 % 100)),
                                           std::chrono::day(static_cast<unsigned>(day % 100))};
    if (day < 10101 || day > 99991231 || !date.ok()) {
        return std::nullopt;
    }
    return std::chrono::duration_cast<milliseconds>(sys_days(date).time_since_epoch()).count();
}

}  // namespace

std::int32_t EventDateUtil::GetUtcDate(std::int64_t utcMs) {
    try {
        return static_cast<std::int32_t>(DayNumber(DateOf(utcMs)));
    } catch (const std::exception& failure) {
        Log::Error("Error getting UTC date: {}", failure.what());
        return -1;
    }
}

std::optional<std::int64_t> EventDateUtil::TryGetTimestampDay(std::int64_t utcMs) {
    if (utcMs <= 0) {
        return std::nullopt;
    }
    try {
        return DayNumber(DateOf(utcMs));
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string EventDateUtil::GetLocalDayOfWeek(std::int64_t utcMs, std::int32_t offsetSeconds) {
    try {
        const std::int64_t local = Shifted(utcMs, offsetSeconds);
        DateOf(local);
        const std::chrono::weekday weekday(std::chrono::floor<days>(sys_time<milliseconds>(milliseconds(local))));
        return fmt::format("{} - {}", weekday.c_encoding(), DayOfWeekMap.at(weekday.c_encoding()));
    } catch (const std::exception& failure) {
        Log::Error("Error getting local day of week: {}", failure.what());
        return "0 - Sunday";
    }
}

std::int32_t EventDateUtil::GetLocalHour(std::int64_t utcMs, std::int32_t offsetSeconds) {
    try {
        const std::int64_t local = Shifted(utcMs, offsetSeconds);
        DateOf(local);
        return static_cast<std::int32_t>(MillisecondsOfDay(local) / MillisecondsPerHour);
    } catch (const std::exception& failure) {
        Log::Error("Error getting local hour: {}", failure.what());
        return 0;
    }
}

std::int32_t EventDateUtil::GetLocalHourMinute(std::int64_t utcMs, std::int32_t offsetSeconds) {
    try {
        const std::int64_t local = Shifted(utcMs, offsetSeconds);
        DateOf(local);
        const std::int64_t minutes = MillisecondsOfDay(local) / 60000;
        return static_cast<std::int32_t>(minutes / 60 * 100 + minutes % 60);
    } catch (const std::exception& failure) {
        Log::Error("Error getting local hour minute: {}", failure.what());
        return 0;
    }
}

std::int64_t EventDateUtil::CalculateRetentionDate(std::int64_t installDayUtc, std::int64_t nowUtcMillis) {
    if (installDayUtc == -1) {
        return -1;
    }
    const std::optional<std::int64_t> midnight = MidnightOf(installDayUtc);
    if (!midnight) {
        Log::Error("Error calculating retention date: {} is not a day", installDayUtc);
        return -1;
    }
    return (nowUtcMillis - *midnight) / (24 * MillisecondsPerHour);
}

std::int64_t EventDateUtil::CalculateRetentionHour(std::int64_t installHourUtc, std::int64_t nowUtcMillis) {
    if (installHourUtc == -1) {
        return -1;
    }
    const std::optional<std::int64_t> midnight = MidnightOf(installHourUtc / 100);
    const std::int64_t hour = installHourUtc % 100;
    if (!midnight || hour > 23 || installHourUtc < 0) {
        Log::Error("Error calculating retention hour: {} is not an hour", installHourUtc);
        return -1;
    }
    return (nowUtcMillis - *midnight - hour * MillisecondsPerHour) / MillisecondsPerHour;
}

}  // namespace tracker
