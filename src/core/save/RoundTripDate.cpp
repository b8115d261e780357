#include "core/save/RoundTripDate.h"

#include <sstream>

#include <date/date.h>
#include <fmt/core.h>

#include "engine/base/Text.h"
#include "platform/device/Device.h"

namespace game {
namespace {

using std::chrono::minutes;
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using Instant = date::sys_time<Ticks>;

minutes LocalOffset() { return minutes(platform::Device::Current().utcOffsetSeconds() / 60); }

std::optional<Instant> ParseAs(const std::string& format, const std::string& text) {
    std::istringstream input(text);
    input.imbue(std::locale::classic());
    Instant instant;
    input >> date::parse(format, instant);
    return !input.fail() && input.peek() == EOF ? std::optional(instant) : std::nullopt;
}

std::optional<Instant> ParseAnyForm(const std::string& text) {
    for (const std::string format : {"%FT%T", "%F %T", "%F %R", "%F", "%m/%d/%Y %T", "%m/%d/%Y %R", "%m/%d/%Y"}) {
        for (const char* zone : {"%Ez", "Z"}) {
            if (const std::optional<Instant> zoned = ParseAs(format + zone, text)) {
                return zoned;
            }
        }
        if (const std::optional<Instant> local = ParseAs(format, text)) {
            return *local - LocalOffset();
        }
    }
    return std::nullopt;
}

}  // namespace

std::string FormatRoundTripDate(engine::WallTime time) {
    const minutes offset = LocalOffset();
    const auto length = std::abs(offset.count());
    return fmt::format("{}{}{:02}:{:02}",
                       date::format(std::locale::classic(), "%FT%T", date::floor<Ticks>(time) + offset),
                       offset < minutes(0) ? '-' : '+', length / 60, length % 60);
}

std::optional<engine::WallTime> ParseRoundTripDate(const std::string& text) {
    // Half the clock's range, so that the difference of any two dates fits it too.
    constexpr Ticks Reach = date::floor<Ticks>(engine::WallTime::duration::max()) / 2;
    const std::optional<Instant> instant = ParseAnyForm(engine::text::Trim(text));
    if (!instant || std::chrono::abs(instant->time_since_epoch()) > Reach) {
        return std::nullopt;
    }
    return *instant;
}

}  // namespace game
