#include "core/util/conversions/DateRoutines.h"

#include "core/util/time/DateTimeExtension.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Log.h"

namespace game {

int DateRoutines::CalculateDaysSinceFirstOpen() {
    constexpr std::string_view Key = "FirstOpenDate";
    if (!engine::Prefs().HasKey(Key)) {
        engine::Log::Warning("Không tìm thấy ngày mở game lần đầu");
        return -1;
    }
    try {
        const DateTime first = DateTimeExtension::ParseISO8601(engine::Prefs().GetString(Key));
        return static_cast<int>((DateTime::Now().time - first.time) / date::days(1));
    } catch (const std::invalid_argument& error) {
        engine::Log::Error("The saved value \"{}\" is unreadable: {}", Key, error.what());
        return -1;
    }
}

DateTime DateRoutines::ConfigTimeLateMonth(const DateTime& date) {
    return DateTimeExtension::GetStartTimeNextDay(date);
}

int DateRoutines::ConfigDate(int day) {
    const DateTime now = DateTime::Now();
    const int today = (now.midnight() - date::local_days(now.day().year() / 1 / 1)).count() + 1;
    return today >= day || (today == 1 && day != 2) ? today : -1;
}

}  // namespace game
