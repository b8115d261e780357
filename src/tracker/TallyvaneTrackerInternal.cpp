/*
 * Turns recorded events into JSON rows of the queue and keeps the outcome of the last call for the
 * caller. Record and AutoRecord note the event's time, build the record, add engagement time and
 * parameters, and hand it to Store, which serialises it, checks its size and inserts it.
 * RecordWithTiming adds a duration and goes through Record. Events that are too large or cannot be
 * serialised are counted, and InsertDroppedCounterEventsIfNeeded later turns the counts into
 * diagnostic events. _tsLock guards the remembered start times.
 */
#include "tracker/TallyvaneTrackerInternal.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "tracker/SessionUtil.h"

namespace tracker {
namespace {

using engine::Log;

// Compares exactly, case included, unlike SameName.
bool IsOneOf(std::string_view name, std::initializer_list<std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

}  // namespace

// _counters is declared before _queue, so it exists when the queue is given it; keep that order.
// The last event time starts at construction, so the first event's engagement time can count from
// here.
TallyvaneTrackerInternal::TallyvaneTrackerInternal(int flushIntervalSecs, std::filesystem::path folder)
    : _flushIntervalSecs(flushIntervalSecs), _queue(std::move(folder), _counters), _lastEventTimestamp(NowMillis()) {}

// Three separate atomics, not one snapshot: they belong together only while no other record call
// runs between setting and reading them.
void TallyvaneTrackerInternal::SetOutcome(bool priority, bool accepted, bool durable) {
    _lastRecordWasPriority = priority;
    _lastRecordAccepted = accepted;
    _lastRecordDurable = durable;
}

void TallyvaneTrackerInternal::TrackTimestamp(std::string_view name, std::int64_t ts) {
    const Guard guard(_tsLock);
    _eventTimestamps.insert_or_assign(std::string(name), ts);
    if (SameName(name, "app_focus_start")) {
        _lastAppFocusStartTimestamp = ts;
    }
    // A 201st name pushes out the one with the smallest time. That can be app_focus_start, whose
    // time _lastAppFocusStartTimestamp still keeps.
    if (_eventTimestamps.size() > MAX_TIMESTAMP_ENTRIES) {
        const auto oldest = std::ranges::min_element(_eventTimestamps,
                                                     [](const auto& a, const auto& b) { return a.second < b.second; });
        _eventTimestamps.erase(oldest);
    }
}

void TallyvaneTrackerInternal::Store(std::string_view name, std::int64_t ts, EventRecord record) {
    const std::optional<std::string> json = EventRecordBuilder::TrySerializeEvent(std::move(record));
    if (!json) {
        ++_counters.droppedDueToSerialization;
        SetOutcome(false, false, false);
        return;
    }
    if (json->size() > EventRecordBuilder::MAX_SINGLE_EVENT_BYTES) {
        ++_counters.droppedDueToOversize;
        // The diagnostic goes straight to the queue rather than through Store, so it cannot set
        // off another one.
        InsertOversizeDiagnostic(name, ts, json->size());
        SetOutcome(false, false, false);
        return;
    }
    bool accepted = false;
    const bool durable = _queue.InsertEvent(ts, std::string(name), *json, accepted);
    if (!accepted) {
        SetOutcome(false, false, false);
        return;
    }
    // The event is already queued here. A failure that escaped would reach the catch in Record or
    // AutoRecord and report an accepted event as refused.
    try {
        SessionUtil::SetLastEventTimestamp(ts);
    } catch (const std::exception&) {
        // Only the session's expiry reads it.
    }
    SetOutcome(PriorityLevel(name) > 0, true, durable);
}

void TallyvaneTrackerInternal::Record(std::string_view eventName, const Value& eventParams) {
    if (eventName.empty()) {
        SetOutcome(false, false, false);
        return;
    }
    try {
        const std::int64_t ts = NowMillis();
        TrackTimestamp(eventName, ts);
        EventRecord record = _builder.BuildEvent(eventName, ts);
        // The exchange reads the old mark and sets the new one in one step, so two threads cannot
        // count the same stretch twice. With the mark at 1000 and ts at 1450 this gives 450; a
        // clock that went back gives 0.
        record.fields["engagement_time_msec"] = std::max<std::int64_t>(0, ts - _lastEventTimestamp.exchange(ts));
        EventRecordBuilder::ApplyUserParams(record.fields, eventParams);
        Store(eventName, ts, std::move(record));
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in Record: {}", failure.what());
        SetOutcome(false, false, false);
    }
}

void TallyvaneTrackerInternal::AutoRecord(std::string_view eventName, std::int64_t eventTimestampMillis,
                                          const Value& eventParams) {
    if (eventName.empty()) {
        SetOutcome(false, false, false);
        return;
    }
    try {
        const std::int64_t ts = eventTimestampMillis;
        TrackTimestamp(eventName, ts);
        EventRecord record = _builder.BuildEvent(eventName, ts);
        const std::int64_t difference = ts - _lastEventTimestamp;
        // A focus start counts nothing but does move the mark, so the time before it is left out:
        // after a start at 65000, an event at 65400 gets 400. session_start and first_open leave
        // the mark alone, so the next event still counts across them.
        if (IsOneOf(eventName, {"session_start", "first_open", "app_focus_start"}) || difference < 0) {
            record.fields["engagement_time_msec"] = 0;
        } else {
            record.fields["engagement_time_msec"] = difference;
        }
        if (!IsOneOf(eventName, {"session_start", "first_open"})) {
            _lastEventTimestamp = ts;
        }
        EventRecordBuilder::ApplyUserParams(record.fields, eventParams);
        // Written after the parameters and straight into the fields, so that the caller's session
        // values replace those already there. An empty or non-string session_id leaves the field
        // as it was.
        if (eventParams.is_object()) {
            const auto sessionId = eventParams.find("session_id");
            if (sessionId != eventParams.end() && sessionId->is_string() &&
                !sessionId->get_ref<const std::string&>().empty()) {
                record.fields["session_id"] = *sessionId;
            }
            for (const char* key : {"session_number", "session_start_ts", "session_start_replay"}) {
                if (const auto found = eventParams.find(key); found != eventParams.end()) {
                    record.fields[key] = EventRecordBuilder::SanitizeForJson(*found, 0);
                }
            }
        }
        if (SameName(eventName, "app_focus_end")) {
            std::optional<std::int64_t> focusStart;
            {
                // Held just long enough to copy the start. A start at 2000 and an end at 9500 give
                // 7500; with no start known, or one later than the end, the duration is 0.
                const Guard guard(_tsLock);
                if (_lastAppFocusStartTimestamp > 0) {
                    focusStart = _lastAppFocusStartTimestamp;
                } else if (const auto found = _eventTimestamps.find("app_focus_start");
                           found != _eventTimestamps.end()) {
                    focusStart = found->second;
                }
            }
            const std::int64_t duration = focusStart ? std::max<std::int64_t>(0, ts - *focusStart) : 0;
            record.fields["app_focus_duration"] = duration;
            Log::Info("[Tallyvane] Computed app_focus_duration={}ms for app_focus_end event.", duration);
        }
        Store(eventName, ts, std::move(record));
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in AutoRecord: {}", failure.what());
        SetOutcome(false, false, false);
    }
}

void TallyvaneTrackerInternal::RecordWithTiming(std::string_view eventName, Value eventParams,
                                                const std::string& timingProp, const std::string& startEvent) {
    try {
        if (!eventParams.is_object()) {
            eventParams = Value::object();
        }
        std::int64_t started = 0;
        {
            // Looked up before Record stamps the new event, so an event timed against its own name
            // measures from its previous occurrence. The name must match in case; a start not
            // found gives a duration of 0.
            const Guard guard(_tsLock);
            if (const auto found = _eventTimestamps.find(startEvent); found != _eventTimestamps.end()) {
                started = found->second;
            }
        }
        eventParams[timingProp.empty() ? "duration_ms" : timingProp] = started > 0 ? NowMillis() - started : 0;
        Record(eventName, eventParams);
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in RecordWithTiming: {}", failure.what());
        SetOutcome(false, false, false);
    }
}

void TallyvaneTrackerInternal::InsertOversizeDiagnostic(std::string_view name, std::int64_t ts, std::size_t bytes) {
    try {
        const Value record = _builder.BuildDiagnostic("sdk_event_oversize", ts,
                                                      Value{{"original_event_name", name}, {"original_bytes", bytes}});
        if (const auto json = EventRecordBuilder::TrySerializeEvent(record)) {
            bool accepted = false;
            _queue.InsertEvent(ts, "sdk_event_oversize", *json, accepted);
        }
    } catch (const std::exception&) {
        // A diagnostic is best effort.
    }
}

void TallyvaneTrackerInternal::EmitDroppedEvent(std::int64_t count, const char* reason) {
    try {
        const std::int64_t ts = NowMillis();
        const Value record = _builder.BuildDiagnostic("sdk_events_dropped", ts,
                                                      Value{{"dropped_count", count}, {"drop_reason", reason}});
        if (const auto json = EventRecordBuilder::TrySerializeEvent(record)) {
            bool accepted = false;
            _queue.InsertEvent(ts, "sdk_events_dropped", *json, accepted);
        }
    } catch (const std::exception&) {
        // A diagnostic is best effort.
    }
}

void TallyvaneTrackerInternal::InsertDroppedCounterEventsIfNeeded() {
    // All three are taken and zeroed before anything is inserted, so a drop counted meanwhile
    // waits for the next call. Counts of 3, 0 and 1 yield two events, one per reason.
    const std::int64_t cap = _counters.droppedDueToCap.exchange(0);
    const std::int64_t oversize = _counters.droppedDueToOversize.exchange(0);
    const std::int64_t serialization = _counters.droppedDueToSerialization.exchange(0);
    if (cap > 0) {
        EmitDroppedEvent(cap, "local_queue_cap");
    }
    if (oversize > 0) {
        EmitDroppedEvent(oversize, "payload_too_large");
    }
    if (serialization > 0) {
        EmitDroppedEvent(serialization, "serialization_failed");
    }
}

engine::Task<PushOutcome> TallyvaneTrackerInternal::Send(std::string /*payload*/, std::int64_t /*ts*/,
                                                         std::function<void()> onDelivered) {
    // Called before the first suspension, so it runs even if the routine is never resumed. An
    // empty std::function would throw here.
    onDelivered();
    co_await engine::NextFrame();
    co_return PushOutcome::Delivered;
}

}  // namespace tracker
