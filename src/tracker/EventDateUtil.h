#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tracker {

/// The calendar facts of an event: its UTC date, and the day and hour where the player is. Dates are Gregorian.
class EventDateUtil {
public:
    /// yyyyMMdd of the UTC date, or -1 for a time outside the years 1 to 9999.
    static std::int32_t GetUtcDate(std::int64_t utcMs);

    /// The same as a number of the wider kind, or nothing for a time of 0 or less or out of range.
    static std::optional<std::int64_t> TryGetTimestampDay(std::int64_t utcMs);

    /// Such as "3 - Wednesday", at `offsetSeconds` east of UTC.
    static std::string GetLocalDayOfWeek(std::int64_t utcMs, std::int32_t offsetSeconds);
    static std::int32_t GetLocalHour(std::int64_t utcMs, std::int32_t offsetSeconds);

    /// The hour and its minute as one number: 09:05 is 905.
    static std::int32_t GetLocalHourMinute(std::int64_t utcMs, std::int32_t offsetSeconds);

    /// Whole days from the midnight of a yyyyMMdd day, or whole hours from a yyyyMMddHH hour, to the instant; -1 for
    /// an input of -1 or one that names no day.
    static std::int64_t CalculateRetentionDate(std::int64_t installDayUtc, std::int64_t nowUtcMillis);
    static std::int64_t CalculateRetentionHour(std::int64_t installHourUtc, std::int64_t nowUtcMillis);
};

}  // namespace tracker
