#pragma once

#include <chrono>
#include <string>

namespace game::TimeSpanExtension {

/// "01d05h" from a day on, else "02:03:04".
std::string FormatTimeSpanToString(std::chrono::seconds timeSpan);

}  // namespace game::TimeSpanExtension
