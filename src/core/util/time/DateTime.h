#pragma once

#include <chrono>

#include <date/date.h>

namespace game {

/// What a calendar and a clock on the wall show.
struct DateTime {
    /// Whose wall that is.
    enum class Kind { Unspecified, Utc, Local };

    date::local_time<std::chrono::milliseconds> time;
    Kind kind = Kind::Unspecified;

    /// The device's local time at a moment, and now.
    static DateTime Local(date::sys_time<std::chrono::milliseconds> moment);
    static DateTime Now();

    [[nodiscard]] date::local_days midnight() const { return date::floor<date::days>(time); }
    [[nodiscard]] date::year_month_day day() const { return date::year_month_day(midnight()); }

    friend bool operator==(const DateTime&, const DateTime&) = default;
};

}  // namespace game
