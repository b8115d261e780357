/*
 * Writes a duration as days and hours from 24 hours on, and as a clock below that.
 */
#include "core/util/time/TimeSpanExtension.h"

#include <fmt/core.h>

namespace game::TimeSpanExtension {

std::string FormatTimeSpanToString(std::chrono::seconds timeSpan) {
    using namespace std::chrono_literals;
    const auto hours = timeSpan % 24h / 1h;
    if (timeSpan >= 24h) {
        // Minutes are dropped: 90000 s gives "01d01h".
        return fmt::format("{0:02}d{1:02}h", timeSpan / 24h, hours);
    }
    return fmt::format("{0:02}:{1:02}:{2:02}", hours, timeSpan % 1h / 1min, timeSpan % 1min / 1s);
}

}  // namespace game::TimeSpanExtension
