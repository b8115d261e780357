#pragma once

namespace game {

struct DateTime;

/// `ActionHelper`'s calendar arithmetic, in local time.
class DateRoutines {
public:
    /// Whole days since the date saved under "FirstOpenDate"; -1 without one.
    static int CalculateDaysSinceFirstOpen();

    /// Midnight of the following day.
    static DateTime ConfigTimeLateMonth(const DateTime& date);

    /// Today's day of the year once that has reached `day`, or on New Year's Day unless `day` is 2; else -1.
    static int ConfigDate(int day);
};

}  // namespace game
