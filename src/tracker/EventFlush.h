#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"

namespace tracker {

class TallyvaneTrackerInternal;

/// How the ingest server took a pushed batch.
enum class PushOutcome {
    Delivered,
    Failed,   ///< No answer, or a refusal: the batch and all after it wait for a later flush.
    TooLarge  ///< Refused for its size: it goes again in smaller batches, down to a single event.
};

/// One flush at a time: stored records go out in batches of newline-delimited JSON, priority ones first, then the
/// memory queue; what was delivered is deleted and reported to the session and first-open logic in the step in which
/// the server's answer is taken, even in the background, where the flush itself waits. The store owns it; its
/// routines run on the main thread.
class EventFlush {
public:
    static constexpr int MAX_BATCHES_PER_FLUSH = 5;
    static constexpr int MAX_EVENTS_PER_BATCH = 200;
    static constexpr std::size_t MAX_PAYLOAD_BYTES = 262144;
    static constexpr int WAL_CHECKPOINT_EVERY_N_FLUSHES = 10;
    static constexpr std::int64_t FLUSH_TIMEOUT_MS = 120000;

    /// A routine that flushes `store` once. It does nothing while another flush runs.
    engine::Routine Run(TallyvaneTrackerInternal* store);

    [[nodiscard]] bool IsFlushing() const { return _flushingFlag != 0; }

    /// Events to a batch at most: fewer once the server has refused a batch as too large, for the rest of the run.
    [[nodiscard]] std::size_t batchLimit() const { return _batchLimit; }

private:
    /// After a refusal of `refused` events as too large.
    void Halve(std::size_t refused);

    std::atomic<int> _flushingFlag = 0;
    /// In the network's active milliseconds, which stand still in the background; -1 while none runs.
    std::atomic<std::int64_t> _flushStartMs = -1;
    std::atomic<std::uint64_t> _generation = 0;  ///< Of the run that owns the flag.
    int _flushesSinceCheckpoint = 0;
    std::size_t _batchLimit = MAX_EVENTS_PER_BATCH;
};

/// Reports each delivered first_open and session_start.
void ReportDelivered(const std::string& eventName, std::int64_t ts);

}  // namespace tracker
