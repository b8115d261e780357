/*
 * Turns moments in UTC into the device's wall-clock time.
 */
#include "core/util/time/DateTime.h"

#include "engine/scene/World.h"
#include "platform/device/Device.h"

namespace game {

DateTime DateTime::Local(date::sys_time<std::chrono::milliseconds> moment) {
    const std::chrono::seconds offset(platform::Device::Current().utcOffsetSeconds());
    // A system time does not convert to a local one directly, so it is rebuilt from the epoch:
    // 20:00 UTC at +7 hours shows 03:00 the next day.
    return {date::local_days() + moment.time_since_epoch() + offset, Kind::Local};
}

DateTime DateTime::Now() { return Local(date::floor<std::chrono::milliseconds>(engine::Time().Now())); }

}  // namespace game
