/*
 * Sends the store's events to the server, first from the database and then from the memory queue,
 * and removes them once they are delivered. Run claims the single-flight flag, packs rows or
 * entries into a Batch, and hands its text to the store's Send together with a callback built from
 * a Delivery. That callback deletes and then reports, while the PushOutcome that Run awaits
 * decides whether it goes on, sends fewer at a time or stops. The generation counter guards the
 * flag: a run whose number is out of date leaves it alone.
 */
#include "tracker/EventFlush.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/World.h"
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
    std::size_t limit;  ///< Events at most.
    std::int64_t ts = std::numeric_limits<std::int64_t>::max();
    std::vector<std::size_t> members;  ///< Indexes into the candidates.
    std::vector<std::size_t> skipped;  ///< Empty or too large: never sent.

    explicit Batch(std::size_t eventLimit) : limit(eventLimit) { text.reserve(InitialBatchCapacity); }

    /// False once the batch is complete. A payload that is empty or too large for any batch is skipped and counted.
    bool Offer(std::size_t index, const std::string& payload, std::int64_t rowTs, DropCounters& counters) {
        if (payload.empty()) {
            skipped.push_back(index);
            ++counters.droppedDueToSerialization;
            return true;
        }
        // The newline counts as well: a payload of 262143 bytes makes a line of 262144 and still
        // fits, alone in its batch.
        const std::size_t line = payload.size() + 1;
        if (line > EventFlush::MAX_PAYLOAD_BYTES) {
            skipped.push_back(index);
            ++counters.droppedDueToOversize;
            return true;
        }
        // False here leaves the index in neither list, which is how the memory loop in Run knows
        // that the event still has to go. With 262000 bytes gathered, a line of 200 would make
        // 262200, over the 262144 allowed, so it waits for the next batch. The false at the end of
        // the method differs: there the event has been taken and the batch is full.
        if (bytes + line > EventFlush::MAX_PAYLOAD_BYTES && !members.empty()) {
            return false;
        }
        bytes += line;
        text += payload;
        text += '\n';
        members.push_back(index);
        ts = std::min(ts, rowTs);
        return bytes < EventFlush::MAX_PAYLOAD_BYTES && members.size() < limit;
    }
};

/// What a delivered batch leaves to do, whenever the answer comes: its rows or entries go, and the first-open and
/// session logic hear of it.
struct Delivery {
    std::vector<std::int64_t> keys;  ///< Row ids, or the memory entries' seqs.
    std::vector<std::pair<std::string, std::int64_t>> reports;

    void Add(std::int64_t key, const std::string& eventName, std::int64_t ts) {
        keys.push_back(key);
        reports.emplace_back(eventName, ts);
    }

    void Report() const {
        for (const auto& report : reports) {
            ReportDelivered(report.first, report.second);
        }
    }
};

// The callback holds its own copy of the delivery but a bare pointer to the store, which therefore
// has to outlive it.
std::function<void()> DeleteRows(TallyvaneTrackerInternal* store, Delivery delivery) {
    return [store, delivery = std::move(delivery)] {
        store->DeleteRowsByIds(delivery.keys);
        delivery.Report();
    };
}

std::function<void()> RemoveEntries(TallyvaneTrackerInternal* store, Delivery delivery) {
    return [store, delivery = std::move(delivery)] {
        {
            // The inner block gives the queue's lock back before the report, so the session and
            // first-open logic never runs under it.
            const Guard guard(store->queue().memQueueLock());
            store->RemoveMemoryEventsBySeqsLocked({delivery.keys.begin(), delivery.keys.end()});
        }
        delivery.Report();
    };
}

/// A single event that the server refuses for its size would hold up every flush after it.
void WarnTooLargeForTheServer(const std::string& eventName, std::int64_t ts, std::size_t bytes,
                              DropCounters& counters) {
    ++counters.droppedDueToOversize;
    Log::Warning("[Tallyvane] Dropped '{}' of {} ({} bytes): it is too large for the server.", eventName, ts, bytes);
}

/// The flush waits on the network, which moves only while frames run: its time away is no time for it.
std::int64_t ActiveMillis() { return std::llround(engine::PerWorld<engine::HttpClient>().activeTime() * 1000); }

/// Clears the single-flight flag however the run ends, a stopped routine included, unless a newer run owns it.
class FlushingScope {
public:
    FlushingScope(std::atomic<int>& flag, std::atomic<std::int64_t>& start, const std::atomic<std::uint64_t>& current,
                  std::uint64_t generation)
        : _flag(flag), _start(start), _current(current), _generation(generation) {}
    ~FlushingScope() {
        // When a stuck run was reset, the counter has moved on and a newer run may hold the flag;
        // clearing it here would let a third start beside that one.
        if (_current == _generation) {
            _start = -1;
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

void EventFlush::Halve(std::size_t refused) {
    // Rounds up, and stays at 1 or more: 200 refused gives 100, then 50, 25, 13, 7, 4, 2 and 1. It
    // starts from the number refused and not from the old limit, since a batch cut short by its
    // bytes holds fewer events than the limit allows.
    _batchLimit = std::max<std::size_t>(1, (refused + 1) / 2);
    Log::Warning("[Tallyvane] The server refused {} events at once as too large; sending {} at a time.", refused,
                 _batchLimit);
}

engine::Routine EventFlush::Run(TallyvaneTrackerInternal* store) {
    store->TryResetCriticalReplayFlags();
    int idle = 0;
    if (!_flushingFlag.compare_exchange_strong(idle, 1)) {
        // -1 stands for no start time, while 0 is a real one, hence the test for 0 or more. A
        // reset only frees the flag; a later call of Run does the sending.
        const std::int64_t started = _flushStartMs;
        if (started >= 0 && ActiveMillis() - started > FLUSH_TIMEOUT_MS) {
            Log::Warning("[Tallyvane] Flush stuck >{}ms, forcing reset", FLUSH_TIMEOUT_MS);
            ++_generation;  // The stuck run ends at its next step, so that two never send side by side.
            _flushingFlag = 0;
            _flushStartMs = -1;
        }
        co_return;
    }
    _flushStartMs = ActiveMillis();
    const std::uint64_t generation = ++_generation;
    const FlushingScope scope(_flushingFlag, _flushStartMs, _generation, generation);
    EventQueue& queue = store->queue();
    bool sendFailed = false;

    if (!queue.dbAvailable()) {
        store->EnsureDbLocked(false);
        if (!queue.dbAvailable()) {
            store->TryResetCriticalReplayFlags();
        }
    }
    store->InsertDroppedCounterEventsIfNeeded();

    // At most 5 batches of up to 200, so 1000 rows, leave the database in one flush; a refused
    // batch that is merely split does not count. Splitting cannot repeat forever, as each refusal
    // makes the limit smaller than the batch refused.
    for (int batchCount = 0; queue.dbAvailable() && batchCount < MAX_BATCHES_PER_FLUSH && !sendFailed;) {
        const int limit = static_cast<int>(_batchLimit);
        std::optional<std::vector<EventRow>> rows = store->ReadPriorityEvents(limit);
        // Ordinary rows are read only when the priority read finds none, so a batch of priority
        // rows is never filled up with others.
        if (rows && rows->empty()) {
            rows = store->ReadOldestEvents(limit);
        }
        // No value means that the read failed or the database is gone, unlike an empty list.
        // Either way the memory queue comes next.
        if (!rows) {
            store->TryResetCriticalReplayFlags();
            break;
        }
        if (rows->empty()) {
            break;
        }
        Batch batch(_batchLimit);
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
            // A round with nothing to send counts too: if the delete failed, the same rows would
            // come back, and the count is what ends the loop.
            ++batchCount;
            continue;
        }
        Delivery delivery;
        for (const std::size_t index : batch.members) {
            delivery.Add((*rows)[index].id, (*rows)[index].eventName, (*rows)[index].tsMillis);
        }
        const std::size_t bytes = batch.bytes;
        engine::Task<PushOutcome> send = store->Send(std::move(batch.text), batch.ts, DeleteRows(store, delivery));
        const PushOutcome outcome = co_await std::move(send);
        if (outcome == PushOutcome::TooLarge && batch.members.size() > 1) {
            Halve(batch.members.size());
            continue;  // The same rows again, fewer at a time.
        }
        ++batchCount;
        if (outcome == PushOutcome::TooLarge) {
            const EventRow& alone = (*rows)[batch.members.front()];
            WarnTooLargeForTheServer(alone.eventName, alone.tsMillis, bytes, store->counters());
            // A lone event refused for its size would be read again in the next round, so it is
            // deleted here although it was never delivered.
            store->DeleteRowsByIds({alone.id});
            continue;
        }
        sendFailed = outcome == PushOutcome::Failed;
        if (_generation != generation) {
            co_return;
        }
    }
    if (sendFailed) {
        co_return;
    }

    // A copy, because the queue can change while a send is awaited. Entries are therefore taken
    // out by seq and not by position, and those that arrive meanwhile wait for a later flush.
    std::vector<InMemoryEvent> entries = queue.SnapshotMemoryQueue();
    std::ranges::stable_sort(entries, [](const InMemoryEvent& a, const InMemoryEvent& b) {
        return a.priorityLevel != b.priorityLevel ? a.priorityLevel > b.priorityLevel : a.seq < b.seq;
    });
    std::set<std::int64_t> givenUp;  ///< Entries that will never go, already taken out of the queue.
    const auto giveUp = [store, &givenUp](const std::set<std::int64_t>& seqs) {
        givenUp.insert(seqs.begin(), seqs.end());
        const Guard guard(store->queue().memQueueLock());
        store->RemoveMemoryEventsBySeqsLocked(seqs);
    };
    for (std::size_t next = 0; next < entries.size() && !sendFailed;) {
        Batch batch(_batchLimit);
        for (; next < entries.size(); ++next) {
            // Matters when next was set back after a refusal: entries given up in the first pass
            // lie among those offered again, and would otherwise be counted as dropped twice.
            if (givenUp.contains(entries[next].seq)) {
                continue;
            }
            const std::size_t offered = batch.members.size() + batch.skipped.size();
            const bool more = batch.Offer(next, entries[next].payloadJson, entries[next].tsMillis, store->counters());
            if (batch.members.size() + batch.skipped.size() == offered) {
                break;  // It waits for the next batch.
            }
            if (!more) {
                ++next;
                break;
            }
        }
        std::set<std::int64_t> skipped;
        for (const std::size_t index : batch.skipped) {
            skipped.insert(entries[index].seq);
        }
        giveUp(skipped);
        // Offer returns false only once a member is in, so a batch without members has run to the
        // end of the entries.
        if (batch.members.empty()) {
            break;
        }
        Delivery delivery;
        for (const std::size_t index : batch.members) {
            delivery.Add(entries[index].seq, entries[index].eventName, entries[index].tsMillis);
        }
        const std::size_t bytes = batch.bytes;
        engine::Task<PushOutcome> send = store->Send(std::move(batch.text), batch.ts, RemoveEntries(store, delivery));
        const PushOutcome outcome = co_await std::move(send);
        if (outcome == PushOutcome::TooLarge && batch.members.size() > 1) {
            Halve(batch.members.size());
            next = batch.members.front();
            continue;
        }
        if (outcome == PushOutcome::TooLarge) {
            const InMemoryEvent& alone = entries[batch.members.front()];
            WarnTooLargeForTheServer(alone.eventName, alone.tsMillis, bytes, store->counters());
            giveUp({alone.seq});
            continue;
        }
        sendFailed = outcome == PushOutcome::Failed;
        if (_generation != generation) {
            co_return;
        }
    }
    // The count goes up only for a flush that had no failed send and ends with the database
    // available; the tenth such flush asks for a checkpoint and starts again at 0.
    if (!sendFailed && queue.dbAvailable() && ++_flushesSinceCheckpoint >= WAL_CHECKPOINT_EVERY_N_FLUSHES) {
        _flushesSinceCheckpoint = 0;
        store->TryWalCheckpointLocked();
    }
}

}  // namespace tracker
