#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tracker/QueueRecords.h"
#include "tracker/TrackerCommon.h"

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace tracker {

/// Serialised records waiting for delivery: a SQLite file that survives restarts, and a queue in memory for while the
/// file cannot be written. It keeps the file within its caps, recovers from a damaged one by starting afresh, and asks
/// the session and first-open logic to record their events again when stored copies may have been lost. The store
/// owns it; any thread may call.
class EventQueue {
public:
    static constexpr const char* FileName = "tallyvane_events.db";
    static constexpr int MaxOpenFailuresBeforeSpacing = 5;
    static constexpr std::int64_t OpenSpacingMs = 30000;
    static constexpr std::int64_t DISK_WRITE_BACKOFF_MS = 15000;
    static constexpr std::int64_t CRITICAL_REPLAY_RESET_COOLDOWN_MS = 30000;
    static constexpr std::size_t MAX_MEMORY_QUEUE = 500;
    static constexpr std::size_t MAX_MEMORY_QUEUE_WITH_PRIORITY = 5000;
    static constexpr std::int64_t RowCap = 50000;
    static constexpr std::int64_t SizeCapBytes = 52428800;
    static constexpr int CAP_CHECK_EVERY_N_INSERTS = 50;
    static constexpr int RowsPerCapRound = 1000;
    static constexpr int CapRoundsPerCheck = 20;
    static constexpr std::size_t IdsPerDelete = 500;
    /// What `PRAGMA auto_vacuum` answers for a file that gives back its freed pages when asked.
    static constexpr int IncrementalVacuum = 2;

    /// The file goes into `folder`.
    EventQueue(std::filesystem::path folder, DropCounters& counters);
    ~EventQueue();
    EventQueue(const EventQueue&) = delete;
    EventQueue& operator=(const EventQueue&) = delete;

    /// True when the row is in the database; `accepted` also when it waits in memory.
    bool InsertEvent(std::int64_t tsMillis, const std::string& eventName, const std::string& payloadJson,
                     bool& accepted);

    /// Nothing when the database is unavailable or the read failed.
    std::optional<std::vector<EventRow>> ReadPriorityEvents(int limit);
    std::optional<std::vector<EventRow>> ReadOldestEvents(int limit);
    int DeleteRowsByIds(const std::vector<std::int64_t>& ids);

    void EnsureDbLocked(bool bypassDiskBackoff);
    void TryWalCheckpointLocked();
    void TryResetCriticalReplayFlags();

    /// A copy of the memory queue, oldest first.
    std::vector<InMemoryEvent> SnapshotMemoryQueue();
    void RemoveMemoryEventsBySeqsLocked(const std::set<std::int64_t>& seqs);

    void Dispose();

    [[nodiscard]] bool dbAvailable() const { return _dbAvailable; }
    [[nodiscard]] const std::filesystem::path& dbPath() const { return _dbPath; }
    Lock& dbLock() { return _dbLock; }
    Lock& memQueueLock() { return _memQueueLock; }

private:
    enum class SqlFailure { None, NoOp, DiskWrite, Corruption, Other };
    static SqlFailure Classify(const std::exception& failure);

    /// Of a lower-cased message.
    static bool LooksLikeDiskWriteFailure(const std::string& message);
    static bool LooksLikeCorruption(const std::string& message);

    bool TryOpenDbLocked();
    void UseIncrementalVacuumLocked();
    void CloseConnectionLocked();
    bool TryRecoverDbLocked();
    void MarkUnavailableLocked();
    bool InsertRowLocked(std::int64_t tsMillis, const std::string& eventName, const std::string& payloadJson);
    bool InsertToMemoryQueue(InMemoryEvent entry);
    bool EnqueueToMemoryLocked(InMemoryEvent entry);
    std::optional<std::size_t> FindMemoryDropIndexLocked(int incomingLevel) const;
    void DrainMemoryQueueToDbLocked();
    std::optional<std::vector<EventRow>> ReadRows(const char* sql, int limit, const char* failureText);
    void EnforceDbCapsLocked();
    int DeleteOldestForCapLocked(int limit);
    int DeleteByClauseLocked(const std::string& filter, int limit);
    std::int64_t CountRowsLocked();

    /// At least the number of rows, found without reading them all: ids only grow.
    std::int64_t SpanOfIdsLocked();
    std::int64_t MeasureUsedBytesLocked();
    void RequestCriticalReplay() { _pendingCriticalReplayReset = 1; }

    /// After a recovery, once the database's lock is released: first open and the session starts are owed again.
    void SettleRecovery();

    DropCounters& _counters;
    std::filesystem::path _folder;

    Lock _dbLock;
    std::unique_ptr<SQLite::Database> _cachedConnection;
    std::unique_ptr<SQLite::Statement> _insert;
    std::filesystem::path _dbPath;
    bool _dbInitialized = false;
    std::atomic<bool> _dbAvailable = false;
    int _dbInitAttempts = 0;
    std::int64_t _lastDbRetryTimestamp = 0;
    std::atomic<std::int64_t> _lastDiskWriteFailureTimestamp = 0;
    std::atomic<int> _pendingCriticalReplayReset = 0;
    std::atomic<std::int64_t> _lastCriticalReplayResetTimestamp = 0;
    int _insertsSinceCapCheck = 0;
    std::atomic<bool> _recoveryMarksOwed = false;
    bool _priorityRowsAbsent = false;            ///< The last priority read found none, and none was written since.
    bool _priorityReadComplete = false;          ///< The last priority read found every priority row.
    std::set<std::int64_t> _unreadPriorityRows;  ///< Those of them not deleted yet.

    Lock _memQueueLock;
    std::vector<InMemoryEvent> _memoryQueue;
    std::int64_t _memoryQueueSeq = 0;
};

}  // namespace tracker
