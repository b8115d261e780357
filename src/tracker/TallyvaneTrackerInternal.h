#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/routine/Routine.h"
#include "tracker/EventFlush.h"
#include "tracker/EventQueue.h"
#include "tracker/EventRecordBuilder.h"
#include "tracker/QueueRecords.h"
#include "tracker/TrackerCommon.h"

namespace tracker {

/// The event store: records events, keeps them in the queue and flushes them in batches through `Send`. Building a
/// record, queueing it and flushing are each a class of their own; this one holds what they share and answers for
/// them. The façade owns it and serialises the record calls; any thread may record.
class TallyvaneTrackerInternal {
public:
    static constexpr std::size_t MAX_TIMESTAMP_ENTRIES = 200;

    /// The database goes into `folder`.
    TallyvaneTrackerInternal(int flushIntervalSecs, std::filesystem::path folder);
    virtual ~TallyvaneTrackerInternal() = default;
    TallyvaneTrackerInternal(const TallyvaneTrackerInternal&) = delete;
    TallyvaneTrackerInternal& operator=(const TallyvaneTrackerInternal&) = delete;

    /// Stamped with the current time. Sets the three outcomes below.
    void Record(std::string_view eventName, const Value& eventParams);

    /// Stamped with the caller's time: the tracker's own events.
    void AutoRecord(std::string_view eventName, std::int64_t eventTimestampMillis, const Value& eventParams);

    /// Adds the milliseconds since the last `startEvent` of this run under `timingProp`, or "duration_ms".
    void RecordWithTiming(std::string_view eventName, Value eventParams, const std::string& timingProp,
                          const std::string& startEvent);

    void SetCommonProperty(const std::string& key, const Value& value) { _builder.SetCommonProperty(key, value); }
    void SetCommonProperties(const Value& properties) { _builder.SetCommonProperties(properties); }
    void MergeCommonProperties(const Value& defaults) { _builder.MergeCommonProperties(defaults); }
    [[nodiscard]] Value CommonProperties() const { return _builder.CommonProperties(); }

    /// Records what was dropped since the last call, by reason.
    void InsertDroppedCounterEventsIfNeeded();

    static int GetPriorityLevel(std::string_view eventName) { return PriorityLevel(eventName); }

    [[nodiscard]] bool LastRecordWasPriority() const { return _lastRecordWasPriority; }
    [[nodiscard]] bool LastRecordAccepted() const { return _lastRecordAccepted; }
    [[nodiscard]] bool LastRecordDurable() const { return _lastRecordDurable; }

    // The queue's operations.
    bool InsertEvent(std::int64_t tsMillis, const std::string& eventName, const std::string& payloadJson,
                     bool& accepted) {
        return _queue.InsertEvent(tsMillis, eventName, payloadJson, accepted);
    }
    std::optional<std::vector<EventRow>> ReadPriorityEvents(int limit) { return _queue.ReadPriorityEvents(limit); }
    std::optional<std::vector<EventRow>> ReadOldestEvents(int limit) { return _queue.ReadOldestEvents(limit); }
    int DeleteRowsByIds(const std::vector<std::int64_t>& ids) { return _queue.DeleteRowsByIds(ids); }
    void EnsureDbLocked(bool bypassDiskBackoff) { _queue.EnsureDbLocked(bypassDiskBackoff); }
    void TryWalCheckpointLocked() { _queue.TryWalCheckpointLocked(); }
    void TryResetCriticalReplayFlags() { _queue.TryResetCriticalReplayFlags(); }
    void RemoveMemoryEventsBySeqsLocked(const std::set<std::int64_t>& seqs) {
        _queue.RemoveMemoryEventsBySeqsLocked(seqs);
    }
    void Dispose() { _queue.Dispose(); }

    /// One flush run, for the host to start.
    engine::Routine Flush() { return _flush.Run(this); }

    /// Pushes one batch; awaited, it says how the server took it. `onDelivered` runs in the step in which the
    /// server's acceptance is taken, whatever the app's state, so that what it deletes is gone even if no routine runs
    /// again. This one only pretends, a frame long.
    virtual engine::Task<PushOutcome> Send(std::string payload, std::int64_t ts, std::function<void()> onDelivered);

    [[nodiscard]] int flushIntervalSecs() const { return _flushIntervalSecs; }
    EventQueue& queue() { return _queue; }
    DropCounters& counters() { return _counters; }
    EventFlush& flusher() { return _flush; }

private:
    void TrackTimestamp(std::string_view name, std::int64_t ts);
    void Store(std::string_view name, std::int64_t ts, EventRecord record);
    void InsertOversizeDiagnostic(std::string_view name, std::int64_t ts, std::size_t bytes);
    void EmitDroppedEvent(std::int64_t count, const char* reason);
    void SetOutcome(bool priority, bool accepted, bool durable);

    int _flushIntervalSecs;
    DropCounters _counters;
    EventRecordBuilder _builder;
    EventQueue _queue;
    EventFlush _flush;

    Lock _tsLock;
    std::map<std::string, std::int64_t, std::less<>> _eventTimestamps;
    std::int64_t _lastAppFocusStartTimestamp = 0;
    std::atomic<std::int64_t> _lastEventTimestamp;

    std::atomic<bool> _lastRecordWasPriority = false;
    std::atomic<bool> _lastRecordAccepted = false;
    std::atomic<bool> _lastRecordDurable = false;
};

}  // namespace tracker
