/*
 * Converts between clock times and their stored text. Writing shifts the time by the device's UTC
 * offset and appends that offset; reading applies the device's offset only if the text names no
 * zone.
 */
#include "core/save/RoundTripDate.h"

#include <date/date.h>
#include <fmt/core.h>

#include "core/util/time/WrittenDate.h"
#include "platform/device/Device.h"

namespace game {
namespace {

using std::chrono::minutes;
using Ticks = WrittenDate::Ticks;
using Instant = date::sys_time<Ticks>;

minutes LocalOffset() { return minutes(platform::Device::Current().utcOffsetSeconds() / 60); }

}  // namespace

std::string FormatRoundTripDate(engine::WallTime time) {
    const minutes offset = LocalOffset();
    // The sign is written separately, because dividing a negative count would put a minus into
    // both fields. An offset of -210 minutes gives 210, hence "-03:30".
    const auto length = std::abs(offset.count());
    return fmt::format("{}{}{:02}:{:02}",
                       date::format(std::locale::classic(), "%FT%T", date::floor<Ticks>(time) + offset),
                       offset < minutes(0) ? '-' : '+', length / 60, length % 60);
}

std::optional<engine::WallTime> ParseRoundTripDate(const std::string& text) {
    // Half the clock's range, so that the difference of any two dates fits it too.
    constexpr Ticks Reach = date::floor<Ticks>(engine::WallTime::duration::max()) / 2;
    const std::optional<WrittenDate> written = WrittenDate::Read(text);
    if (!written) {
        return std::nullopt;
    }
    // On a device at +07:00, 18:04 without a zone becomes 11:04 UTC.
    const Instant instant = written->zoned ? written->reading : written->reading - LocalOffset();
    if (std::chrono::abs(instant.time_since_epoch()) > Reach) {
        return std::nullopt;
    }
    return instant;
}

}  // namespace game
