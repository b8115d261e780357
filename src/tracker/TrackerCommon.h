// What every part of the event tracker shares: the value type of events and a few small helpers.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class Preferences;
}

namespace tracker {

/// An event's parameters, a record under construction and a common property's value. Keys keep their order.
using Value = nlohmann::ordered_json;

/// Every lock of the tracker may be taken again by the thread that holds it.
using Lock = std::recursive_mutex;
using Guard = std::scoped_lock<std::recursive_mutex>;

/// The wall clock of the current world, in UTC milliseconds. Any thread may read it.
std::int64_t NowMillis();

/// The current world's key-value store.
engine::Preferences& Store();

/// ASCII letters compared without regard to case, as event names and keys are.
bool SameName(std::string_view a, std::string_view b);

/// "-12" as -12; nothing for anything but a whole decimal number.
bool ParseInt64(std::string_view text, std::int64_t& number);

/// Events whose loss would skew the counts: delivered first, and kept when queues are full. 0 for any other name.
int PriorityLevel(std::string_view eventName);

}  // namespace tracker
