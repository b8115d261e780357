// Dates as people and programs write them, read in one way for the whole game.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string_view>

#include <date/date.h>

namespace game {

/// What a date text says: the calendar and the clock, to 100 ns, and whether it named its zone. With a zone the reading
/// is in UTC; without one, it is whatever the reader takes it for.
struct WrittenDate {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

    date::sys_time<Ticks> reading;
    bool zoned = false;

    /// 2026-12-18 or 12/18/2026, alone or with a time of day after a "T" or a blank: hours and minutes, and seconds
    /// with or without a fraction; then a zone ("Z", "+07:00") or none. Blanks around it do not count. Nothing for any
    /// other text, nor for a day that no calendar has.
    static std::optional<WrittenDate> Read(std::string_view text);
};

}  // namespace game
