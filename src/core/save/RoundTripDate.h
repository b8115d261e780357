// Dates as the preferences store them.
#pragma once

#include <optional>
#include <string>

#include "engine/base/Clock.h"

namespace game {

/// As in "2024-03-09T18:04:05.1234567+07:00": the device's local time with its offset, to 100 ns.
std::string FormatRoundTripDate(engine::WallTime time);

/// Reads that form, and also "2024-03-09 18:04:05" and "03/09/2024 18:04:05", with or without the time of day. A text
/// that names no zone is the device's local time.
std::optional<engine::WallTime> ParseRoundTripDate(const std::string& text);

}  // namespace game
