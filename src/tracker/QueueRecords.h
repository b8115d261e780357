// The records that the event queue and its flush pass between them.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

namespace tracker {

/// One stored record, as the database holds it.
struct EventRow {
    std::int64_t id = 0;
    std::int64_t tsMillis = 0;
    std::string eventName;
    std::string payloadJson;
};

/// One record waiting in memory while the database cannot take it.
struct InMemoryEvent {
    std::int64_t seq = 0;  ///< 1, 2, 3 … in order of entry.
    std::int64_t tsMillis = 0;
    std::string eventName;
    std::string payloadJson;
    int priorityLevel = 0;
};

/// Events given up on, by reason, until the next flush reports them.
struct DropCounters {
    std::atomic<std::int64_t> droppedDueToCap = 0;
    std::atomic<std::int64_t> droppedDueToOversize = 0;
    std::atomic<std::int64_t> droppedDueToSerialization = 0;
};

}  // namespace tracker
