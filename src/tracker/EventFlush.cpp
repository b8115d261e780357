#include "tracker/EventFlush.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/base/Log.h"
#include "tracker/SessionUtil.h"
#include "tracker/TallyvaneAutoTracker.h"
#include "tracker/TallyvaneTrackerInternal.h"

namespace tracker {
namespace {

using engine::Log;

constexpr std::size_t InitialBatchCapacity = 8192;

/// Lines of one batch, with what goes back to the queue afterwards.
struct Batch {
    std::string text;
    std::size_t bytes = 0;
    std::int64_t ts = std::numeric_limits<std::int64_t>::max();
    std::vector<std::size_t> members;  ///< Indexes into the candidates.
    std::vector<std::size_t> skipped;  ///< Empty or too large: never sent.

    Batch() { text.reserve(InitialBatchCapacity); }

    /// False once the batch is complete. A payload that is empty or too large for any batch is skipped and counted.
    bool Offer(std::size_t index, const std::string& payload, std::int64_t rowTs, DropCounters& counters) {
        if (payload.empty()) {
            skipped.push_back(index);
            ++counters.droppedDueToSerialization;
            return true;
        }
        const std::size_t line = payload.size() + 1;
        if (line > EventFlush::MAX_PAYLOAD_BYTES) {
            skipped.push_back(index);
            ++counters.droppedDueToOversize;
            return true;
        }
        if (bytes + line > EventFlush::MAX_PAYLOAD_BYTES && !members.empty()) {
            return false;
        }
        bytes += line;
        text += payload;
        text += '\n';
        members.push_back(index);
        ts = std::min(ts, rowTs);
        return bytes < EventFlush::MAX_PAYLOAD_BYTES;
    }
};

/// Clears the single-flight flag however the run ends, a stopped routine included, unless a newer run owns it.
class FlushingScope {
public:
    FlushingScope(std::atomic<int>& flag, std::atomic<std::int64_t>& start, const std::atomic<std::uint64_t>& current,
                  std::uint64_t generation)
        : _flag(flag), _start(start), _current(current), _generation(generation) {}
    ~FlushingScope() {
        if (_current == _generation) {
            _start = 0;
            _flag = 0;
        }
    }
    FlushingScope(const FlushingScope&) = delete;
    FlushingScope& operator=(const FlushingScope&) = delete;

private:
    std::atomic<int>& _flag;
    std::atomic<std::int64_t>& _start;
    const std::atomic<std::uint64_t>& _current;
    std::uint64_t _generation;
};

}  // namespace

void ReportDelivered(const std::string& eventName, std::int64_t ts) {
    if (ts <= 0 || eventName.empty()) {
        return;
    }
    try {
        if (SameName(eventName, "first_open")) {
            TallyvaneAutoTracker::MarkFirstOpenDelivered(ts);
        } else if (SameName(eventName, "session_start")) {
            SessionUtil::MarkSessionStartDelivered(ts);
        }
    } catch (const std::exception&) {
        // A later delivery of a copy reports it again.
    }
}

engine::Routine EventFlush::Run(TallyvaneTrackerInternal* store) {
    store->TryResetCriticalReplayFlags();
    int idle = 0;
    if (!_flushingFlag.compare_exchange_strong(idle, 1)) {
        const std::int64_t started = _flushStartTimestamp;
        if (started > 0 && NowMillis() - started > FLUSH_TIMEOUT_MS) {
            Log::Warning("[Tallyvane] Flush stuck >{}ms, forcing reset", FLUSH_TIMEOUT_MS);
            ++_generation;  // The stuck run ends at its next step, so that two never send side by side.
            _flushingFlag = 0;
            _flushStartTimestamp = 0;
        }
        co_return;
    }
    _flushStartTimestamp = NowMillis();
    const std::uint64_t generation = ++_generation;
    const FlushingScope scope(_flushingFlag, _flushStartTimestamp, _generation, generation);
    EventQueue& queue = store->queue();
    bool sendFailed = false;

    if (!queue.dbAvailable()) {
        store->EnsureDbLocked(false);
        if (!queue.dbAvailable()) {
            store->TryResetCriticalReplayFlags();
        }
    }
    store->InsertDroppedCounterEventsIfNeeded();

    for (int batchCount = 0; queue.dbAvailable() && batchCount < MAX_BATCHES_PER_FLUSH && !sendFailed; ++batchCount) {
        std::optional<std::vector<EventRow>> rows = store->ReadPriorityEvents(MAX_EVENTS_PER_BATCH);
        if (rows && rows->empty()) {
            rows = store->ReadOldestEvents(MAX_EVENTS_PER_BATCH);
        }
        if (!rows) {
            store->TryResetCriticalReplayFlags();
            break;
        }
        if (rows->empty()) {
            break;
        }
        Batch batch;
        for (std::size_t i = 0; i < rows->size(); ++i) {
            if (!batch.Offer(i, (*rows)[i].payloadJson, (*rows)[i].tsMillis, store->counters())) {
                break;
            }
        }
        std::vector<std::int64_t> skippedIds;
        for (const std::size_t index : batch.skipped) {
            skippedIds.push_back((*rows)[index].id);
        }
        store->DeleteRowsByIds(skippedIds);
        if (batch.members.empty()) {
            continue;
        }
        engine::Task<bool> send = store->Send(std::move(batch.text), batch.ts);
        sendFailed = !co_await std::move(send);
        if (sendFailed) {
            break;
        }
        std::vector<std::int64_t> deliveredIds;
        for (const std::size_t index : batch.members) {
            deliveredIds.push_back((*rows)[index].id);
        }
        store->DeleteRowsByIds(deliveredIds);
        for (const std::size_t index : batch.members) {
            ReportDelivered((*rows)[index].eventName, (*rows)[index].tsMillis);
        }
        if (_generation != generation) {
            co_return;
        }
    }
    if (sendFailed) {
        co_return;
    }

    std::vector<InMemoryEvent> entries = queue.SnapshotMemoryQueue();
    std::set<std::int64_t> poison;
    std::ranges::stable_sort(entries, [](const InMemoryEvent& a, const InMemoryEvent& b) {
        return a.priorityLevel != b.priorityLevel ? a.priorityLevel > b.priorityLevel : a.seq < b.seq;
    });
    for (std::size_t next = 0; next < entries.size() && !sendFailed;) {
        Batch batch;
        while (next < entries.size() && batch.members.size() < MAX_EVENTS_PER_BATCH) {
            const bool more = batch.Offer(next, entries[next].payloadJson, entries[next].tsMillis, store->counters());
            const auto took = [next](const std::vector<std::size_t>& list) {
                return !list.empty() && list.back() == next;
            };
            if (took(batch.members) || took(batch.skipped)) {
                ++next;
            }
            if (!more) {
                break;
            }
        }
        for (const std::size_t index : batch.skipped) {
            poison.insert(entries[index].seq);
        }
        if (batch.members.empty()) {
            break;
        }
        engine::Task<bool> send = store->Send(std::move(batch.text), batch.ts);
        sendFailed = !co_await std::move(send);
        if (sendFailed) {
            break;
        }
        std::set<std::int64_t> delivered = poison;
        for (const std::size_t index : batch.members) {
            ReportDelivered(entries[index].eventName, entries[index].tsMillis);
            delivered.insert(entries[index].seq);
        }
        {
            const Guard guard(queue.memQueueLock());
            store->RemoveMemoryEventsBySeqsLocked(delivered);
        }
        if (_generation != generation) {
            co_return;
        }
    }
    if (!poison.empty()) {
        const Guard guard(queue.memQueueLock());
        store->RemoveMemoryEventsBySeqsLocked(poison);
    }
    if (!sendFailed && queue.dbAvailable() && ++_flushesSinceCheckpoint >= WAL_CHECKPOINT_EVERY_N_FLUSHES) {
        _flushesSinceCheckpoint = 0;
        store->TryWalCheckpointLocked();
    }
}

}  // namespace tracker
