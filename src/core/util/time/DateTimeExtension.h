// The bounds of days, weeks and months. A week runs from Monday to Sunday, and a period ends at 23:59:59. Only the
// operations on weeks keep the kind of the value that they are given.
#pragma once

#include <string>
#include <string_view>

#include "core/util/time/DateTime.h"

namespace game::DateTimeExtension {

DateTime GetStartTimeCurrentDay(DateTime currentDate);
DateTime GetEndTimeCurrentDay(DateTime currentDate);
DateTime GetStartTimeNextDay(DateTime currentDate);

/// For a Monday, the one a week later.
DateTime GetNextMonday(DateTime currentDate);
DateTime GetStartTimeCurrentWeek(DateTime currentDate);
DateTime GetEndTimeCurrentWeek(DateTime currentDate);
inline constexpr auto& GetStartTimeNextWeek = GetNextMonday;

DateTime StartOfMonth(DateTime date);
DateTime EndOfMonth(DateTime date);
DateTime GetStartOfNextMonth(DateTime date);
bool IsInCurrentMonth(DateTime date);

/// As in 2026-12-18T09:05:07.
std::string DateToStringISO8601(DateTime input);

/// A date as 2026-12-18 or 12/18/2026, with or without a time. A time with a zone becomes local time. Throws
/// `std::invalid_argument` for any other text.
DateTime ParseISO8601(std::string_view input);

}  // namespace game::DateTimeExtension
