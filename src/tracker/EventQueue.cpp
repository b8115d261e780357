/*
 * Keeps events in a SQLite table until they are sent, and in a bounded memory queue while the
 * database cannot be used. InsertEvent tries the table first and falls back to memory; a
 * successful EnsureDbLocked moves what waits in memory into the table. Failures are sorted by
 * their message: a failed disk write brings a pause, while a damaged file is deleted and created
 * anew. Where both locks are needed, the database lock is taken before the memory lock.
 * SettleRecovery tells the first-open and session state of a lost file once the database lock is
 * released.
 */
#include "tracker/EventQueue.h"

#include <algorithm>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "tracker/SessionUtil.h"
#include "tracker/TallyvaneAutoTracker.h"

namespace tracker {
namespace {

using engine::Log;

constexpr const char* SelectOldest =
    "SELECT id, ts_millis, event_name, payload_json FROM tallyvane_events ORDER BY id ASC LIMIT ?";
// These names have to give a PriorityLevel above 0: InsertRowLocked clears _priorityRowsAbsent by
// that level, and a row whose name is only listed here would stay hidden while the flag is set.
constexpr const char* SelectPriority =
    "SELECT id, ts_millis, event_name, payload_json FROM tallyvane_events WHERE LOWER(event_name) IN "
    "('first_open','session_start','ad_impression') ORDER BY CASE LOWER(event_name) WHEN 'first_open' THEN 0 WHEN "
    "'session_start' THEN 1 WHEN 'ad_impression' THEN 2 ELSE 3 END, id ASC LIMIT ?";
// The complement of the priority list, so a name added there has to be added here. First opens and
// session starts pass neither this filter nor the next, which keeps the caps from deleting them.
constexpr const char* OrdinaryFilter = "WHERE LOWER(event_name) NOT IN ('first_open','session_start','ad_impression')";
constexpr const char* AdImpressionFilter = "WHERE LOWER(event_name) = 'ad_impression'";
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS tallyvane_events (id INTEGER PRIMARY KEY AUTOINCREMENT, ts_millis INTEGER, "
    "event_name TEXT, payload_json TEXT)";
constexpr const char* InsertRow = "INSERT INTO tallyvane_events (ts_millis, event_name, payload_json) VALUES (?, ?, ?)";

bool Contains(const std::string& text, std::initializer_list<const char*> parts) {
    return std::ranges::any_of(parts, [&text](const char* part) { return text.find(part) != std::string::npos; });
}

}  // namespace

EventQueue::EventQueue(std::filesystem::path folder, DropCounters& counters)
    : _counters(counters), _folder(std::move(folder)) {}

EventQueue::~EventQueue() { Dispose(); }

bool EventQueue::LooksLikeDiskWriteFailure(const std::string& message) {
    return Contains(message, {"database or disk is full", "disk i/o error", "no space left", "readonly database",
                              "read-only file system", "permission denied", "out of space"});
}

bool EventQueue::LooksLikeCorruption(const std::string& message) {
    return Contains(message,
                    {"malformed", "not a database", "corrupt", "disk image is malformed", "file is encrypted"});
}

// Patterns are in lower case, so the message is lowered first. "attempt to write a readonly
// database" is a disk failure and leads to a pause; "database disk image is malformed" is
// corruption and costs the file. Disk failures are looked for first, so that a message matching
// both never gets the file deleted. "not an error" is SQLite's text for a call that succeeded.
EventQueue::SqlFailure EventQueue::Classify(const std::exception& failure) {
    const std::string message = engine::text::ToLower(failure.what());
    if (message.find("not an error") != std::string::npos) {
        return SqlFailure::NoOp;
    }
    if (LooksLikeDiskWriteFailure(message)) {
        return SqlFailure::DiskWrite;
    }
    return LooksLikeCorruption(message) ? SqlFailure::Corruption : SqlFailure::Other;
}

// Returns false for a failure that may pass and rethrows corruption, so that the caller can choose
// recovery. In both cases the connection is already closed.
bool EventQueue::TryOpenDbLocked() {
    if (_dbPath.empty()) {
        _dbPath = _folder / FileName;
    }
    try {
        _cachedConnection =
            std::make_unique<SQLite::Database>(_dbPath.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        UseIncrementalVacuumLocked();
        const std::pair<const char*, const char*> pragmas[] = {{"PRAGMA journal_mode=WAL;", "journal_mode"},
                                                               {"PRAGMA synchronous=NORMAL;", "synchronous"},
                                                               {"PRAGMA busy_timeout=3000;", "busy_timeout"}};
        for (const auto& [sql, name] : pragmas) {
            try {
                _cachedConnection->exec(sql);
            } catch (const std::exception& failure) {
                if (Classify(failure) != SqlFailure::NoOp) {
                    Log::Warning("[Tallyvane] PRAGMA {} failed (non-fatal): {}", name, failure.what());
                }
            }
        }
        // A priority read goes through the whole table; mapped, its pages are not copied.
        _cachedConnection->exec("PRAGMA mmap_size=268435456;");
        _cachedConnection->exec(CreateTable);
        for (const char* sql : {"DROP INDEX IF EXISTS idx_tv_events_bk;", "DROP INDEX IF EXISTS idx_tv_events_si_bk;",
                                "DROP INDEX IF EXISTS idx_tv_events_si_id;"}) {
            try {
                _cachedConnection->exec(sql);
            } catch (const std::exception&) {
                // Left over from older versions; harmless where it stays.
            }
        }
        // Prepared only now, because SQLite looks the table up while it prepares a statement, and
        // then kept for all inserts of this connection.
        _insert = std::make_unique<SQLite::Statement>(*_cachedConnection, InsertRow);
        _priorityRowsAbsent = false;
        _priorityReadComplete = false;
        return true;
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] DB open failed: {}", failure.what());
        const SqlFailure kind = Classify(failure);
        if (kind == SqlFailure::DiskWrite) {
            _lastDiskWriteFailureTimestamp = NowMillis();
        }
        CloseConnectionLocked();
        if (kind == SqlFailure::Corruption) {
            throw;
        }
        return false;
    }
}

void EventQueue::CloseConnectionLocked() {
    // The statement has to go before its connection: SQLite does not close a connection that still
    // has unfinalized statements.
    _insert.reset();
    _cachedConnection.reset();
    _dbInitialized = false;
}

// With bypassDiskBackoff, which InsertEvent sets for priority events, neither of the two waiting
// times holds. InsertEvent calls this with the lock already held, so the lock has to allow a
// second entry by the same thread.
void EventQueue::EnsureDbLocked(bool bypassDiskBackoff) {
    const Guard guard(_dbLock);
    if (_dbInitialized && _dbAvailable && _cachedConnection) {
        return;
    }
    const std::int64_t now = NowMillis();
    if (!bypassDiskBackoff) {
        const std::int64_t diskFailure = _lastDiskWriteFailureTimestamp;
        if (diskFailure >= 1 && now - diskFailure < DISK_WRITE_BACKOFF_MS) {
            return;
        }
        // The first few failures do not space the attempts; from MaxOpenFailuresBeforeSpacing on
        // they are OpenSpacingMs apart, counted from the last failure. A time of 0 means that
        // there was none.
        if (_dbInitAttempts >= MaxOpenFailuresBeforeSpacing && _lastDbRetryTimestamp >= 1 &&
            now - _lastDbRetryTimestamp < OpenSpacingMs) {
            return;
        }
    }
    ++_dbInitAttempts;
    bool opened = false;
    try {
        opened = TryOpenDbLocked();
        if (opened) {
            _lastDiskWriteFailureTimestamp = 0;
        }
    } catch (const std::exception&) {
        opened = TryRecoverDbLocked();
    }
    if (!opened) {
        _dbAvailable = false;
        _lastDbRetryTimestamp = now;
        RequestCriticalReplay();
        return;
    }
    _dbInitialized = true;
    _dbAvailable = true;
    _dbInitAttempts = 0;
    _lastDbRetryTimestamp = 0;
    DrainMemoryQueueToDbLocked();
}

// All events stored in the file are lost here, so it is called for corruption only. InsertEvent
// and ReadRows use it without EnsureDbLocked, hence it sets the state flags itself.
bool EventQueue::TryRecoverDbLocked() {
    Log::Warning("[Tallyvane] Attempting DB recovery (delete + recreate)...");
    CloseConnectionLocked();
    if (_dbPath.empty()) {
        _dbPath = _folder / FileName;
    }
    // SQLite's side files go as well: a log or journal left behind belongs to the deleted file,
    // and SQLite could apply it to the new one.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
        const std::filesystem::path file = _dbPath.string() + suffix;
        std::error_code error;
        if (std::filesystem::exists(file, error) && !std::filesystem::remove(file, error)) {
            Log::Warning("[Tallyvane] Could not delete {}{}: {}", _dbPath.string(), suffix, error.message());
        }
    }
    bool opened = false;
    try {
        opened = TryOpenDbLocked();
    } catch (const std::exception&) {
        opened = false;
    }
    if (!opened) {
        Log::Error("[Tallyvane] DB recovery failed — falling back to in-memory queue.");
        return false;
    }
    Log::Info("[Tallyvane] DB recovery succeeded — fresh database created.");
    _dbInitialized = true;
    _dbAvailable = true;
    _recoveryMarksOwed = true;
    return true;
}

void EventQueue::SettleRecovery() {
    // The first-open and session state take their own locks, which must never wait behind the database's.
    if (!_recoveryMarksOwed.exchange(false)) {
        return;
    }
    try {
        TallyvaneAutoTracker::MarkFirstOpenNeedsReplay();
        SessionUtil::MarkAllPendingSessionStartsNonDurable();
    } catch (const std::exception&) {
        // The replays find what is owed from the preferences in any case.
    }
}

void EventQueue::MarkUnavailableLocked() {
    CloseConnectionLocked();
    _dbAvailable = false;
    _lastDbRetryTimestamp = NowMillis();
    RequestCriticalReplay();
}

bool EventQueue::InsertRowLocked(std::int64_t tsMillis, const std::string& eventName, const std::string& payloadJson) {
    // Cleared before the row is written: a read must not rely on an old answer, and deleting the
    // rows of an earlier read no longer proves that none is left. If the insert then fails, the
    // cost is one extra query.
    if (PriorityLevel(eventName) > 0) {
        _priorityRowsAbsent = false;
        _priorityReadComplete = false;
    }
    _insert->reset();
    _insert->bind(1, static_cast<std::int64_t>(tsMillis));
    _insert->bind(2, eventName);
    _insert->bind(3, payloadJson);
    return _insert->exec() == 1;
}

// Returns whether the event is in the database; accepted is also true when it is held in memory.
// Both are false when the memory queue was full and had nothing of equal or lower priority to give
// up.
bool EventQueue::InsertEvent(std::int64_t tsMillis, const std::string& eventName, const std::string& payloadJson,
                             bool& accepted) {
    accepted = false;
    const bool bypass = PriorityLevel(eventName) > 0;
    bool durable = false;
    {
        const Guard guard(_dbLock);
        const std::int64_t diskFailure = _lastDiskWriteFailureTimestamp;
        // The same limit as in EnsureDbLocked, written the other way round: elapsed > n - 1 is
        // elapsed >= n. During the pause an ordinary event does not open the database, but a
        // connection that is already open is still used.
        if (diskFailure <= 0 || NowMillis() - diskFailure > DISK_WRITE_BACKOFF_MS - 1 || bypass) {
            EnsureDbLocked(bypass);
        }
        // A damaged file may open and fail only at its first write: it is recovered from then, and written once more.
        for (int attempt = 0; attempt < 2 && !durable && _dbAvailable && _cachedConnection; ++attempt) {
            try {
                durable = InsertRowLocked(tsMillis, eventName, payloadJson);
                if (durable && ++_insertsSinceCapCheck >= CAP_CHECK_EVERY_N_INSERTS) {
                    _insertsSinceCapCheck = 0;
                    EnforceDbCapsLocked();
                }
                break;
            } catch (const std::exception& failure) {
                Log::Warning("[Tallyvane] SQLite insert failed for '{}': {}", eventName, failure.what());
                const SqlFailure kind = Classify(failure);
                if (kind == SqlFailure::DiskWrite) {
                    _lastDiskWriteFailureTimestamp = NowMillis();
                }
                MarkUnavailableLocked();
                // Goes round again only when the first attempt met corruption and the file was
                // replaced; a second corruption, or another failure, ends in the memory queue.
                if (kind != SqlFailure::Corruption || attempt > 0 || !TryRecoverDbLocked()) {
                    break;
                }
            }
        }
    }
    SettleRecovery();
    if (durable) {
        accepted = true;
        _lastDiskWriteFailureTimestamp = 0;
        return true;
    }
    TryResetCriticalReplayFlags();
    accepted = InsertToMemoryQueue(
        {.tsMillis = tsMillis, .eventName = eventName, .payloadJson = payloadJson, .priorityLevel = 0});
    return false;
}

bool EventQueue::InsertToMemoryQueue(InMemoryEvent entry) {
    const Guard guard(_memQueueLock);
    // The number rises by one with each entry and is never reused, so a flush can sort entries by
    // it and remove them by it even after the queue has changed.
    entry.seq = ++_memoryQueueSeq;
    entry.priorityLevel = PriorityLevel(entry.eventName);
    return EnqueueToMemoryLocked(std::move(entry));
}

// Ordinary events stop at MAX_MEMORY_QUEUE; priority ones may fill the queue on to
// MAX_MEMORY_QUEUE_WITH_PRIORITY. At the limit the newcomer replaces the entry that
// FindMemoryDropIndexLocked picks, or is refused. Either way one event is lost, so the counter
// goes up once.
bool EventQueue::EnqueueToMemoryLocked(InMemoryEvent entry) {
    const std::size_t size = _memoryQueue.size();
    if (size < MAX_MEMORY_QUEUE || (size < MAX_MEMORY_QUEUE_WITH_PRIORITY && entry.priorityLevel >= 1)) {
        _memoryQueue.push_back(std::move(entry));
        return true;
    }
    ++_counters.droppedDueToCap;
    const std::optional<std::size_t> victim = FindMemoryDropIndexLocked(entry.priorityLevel);
    if (!victim) {
        return false;
    }
    _memoryQueue.erase(_memoryQueue.begin() + static_cast<std::ptrdiff_t>(*victim));
    _memoryQueue.push_back(std::move(entry));
    return true;
}

std::optional<std::size_t> EventQueue::FindMemoryDropIndexLocked(int incomingLevel) const {
    // Looks for the lowest level first and never above the newcomer's. A newcomer of level 1
    // displaces the first entry of level 0 or, failing that, the first of level 1; one of level 0
    // finds nothing among higher levels and is turned away.
    for (int level = 0; level <= incomingLevel; ++level) {
        const auto found = std::ranges::find(_memoryQueue, level, &InMemoryEvent::priorityLevel);
        if (found != _memoryQueue.end()) {
            return static_cast<std::size_t>(found - _memoryQueue.begin());
        }
    }
    return std::nullopt;
}

// Holds the memory lock only to swap the queue out and to put the rest back, so other threads can
// add events to it during the writes.
void EventQueue::DrainMemoryQueueToDbLocked() {
    std::vector<InMemoryEvent> taken;
    {
        const Guard guard(_memQueueLock);
        taken.swap(_memoryQueue);
    }
    std::size_t written = 0;
    try {
        for (; written < taken.size(); ++written) {
            const InMemoryEvent& entry = taken[written];
            if (!InsertRowLocked(entry.tsMillis, entry.eventName, entry.payloadJson)) {
                break;
            }
        }
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] SQLite insert failed for '{}': {}", taken[written].eventName, failure.what());
    }
    // With 10 entries taken and a failure at index 4, entries 4 to 9 go back, behind any that
    // arrived meanwhile. They keep their seq, by which the flush sorts, but pass the caps again
    // and can be dropped there.
    if (written < taken.size()) {
        const Guard guard(_memQueueLock);
        for (std::size_t i = written; i < taken.size(); ++i) {
            EnqueueToMemoryLocked(std::move(taken[i]));
        }
    }
    if (written > 0) {
        Log::Info("[Tallyvane] Drained {} events from memory queue to SQLite.", written);
    }
}

// No value means unavailable or failed; an empty list means that the query found nothing.
// EventFlush::Run relies on the difference: it turns to the oldest events after an empty priority
// read, but stops reading after a failed one.
std::optional<std::vector<EventRow>> EventQueue::ReadRows(const char* sql, int limit, const char* failureText) {
    const Guard guard(_dbLock);
    if (!_dbAvailable || !_cachedConnection) {
        return std::nullopt;
    }
    try {
        SQLite::Statement query(*_cachedConnection, sql);
        query.bind(1, limit);
        std::vector<EventRow> rows;
        while (query.executeStep()) {
            rows.push_back({query.getColumn(0).getInt64(), query.getColumn(1).getInt64(),
                            query.getColumn(2).getString(), query.getColumn(3).getString()});
        }
        return rows;
    } catch (const std::exception& failure) {
        Log::Error("{}{}", failureText, failure.what());
        MarkUnavailableLocked();
        // A damaged file fails every read until it is replaced: start afresh at once.
        if (Classify(failure) == SqlFailure::Corruption && TryRecoverDbLocked()) {
            _dbInitAttempts = 0;
            _lastDbRetryTimestamp = 0;
        }
        return std::nullopt;
    }
}

std::optional<std::vector<EventRow>> EventQueue::ReadPriorityEvents(int limit) {
    std::optional<std::vector<EventRow>> rows;
    {
        const Guard guard(_dbLock);
        // The query reads the whole table, so it is skipped while it is known to find nothing.
        if (_dbAvailable && _cachedConnection && _priorityRowsAbsent) {
            return std::vector<EventRow>{};
        }
        rows = ReadRows(SelectPriority, limit, "[Tallyvane] Error reading priority events: ");
        _priorityRowsAbsent = rows && rows->empty();
        // Fewer than asked for are all there are: once they are deleted, none is left.
        _unreadPriorityRows.clear();
        // With a limit of 200, a result of 3 rows is complete, while one of 200 may not be.
        // DeleteRowsByIds strikes the ids of those 3 from the set, and once it is empty the next
        // read is answered without a query.
        _priorityReadComplete = rows && static_cast<int>(rows->size()) < limit;
        if (_priorityReadComplete) {
            for (const EventRow& row : *rows) {
                _unreadPriorityRows.insert(row.id);
            }
        }
    }
    SettleRecovery();
    return rows;
}

std::optional<std::vector<EventRow>> EventQueue::ReadOldestEvents(int limit) {
    std::optional<std::vector<EventRow>> rows = ReadRows(SelectOldest, limit, "[Tallyvane] Error reading events: ");
    SettleRecovery();
    return rows;
}

int EventQueue::DeleteRowsByIds(const std::vector<std::int64_t>& ids) {
    if (ids.empty()) {
        return 0;
    }
    const Guard guard(_dbLock);
    if (!_dbAvailable || !_cachedConnection) {
        return 0;
    }
    int deleted = 0;
    try {
        // Split into groups of IdsPerDelete because SQLite limits the number of parameters in one
        // statement.
        for (std::size_t first = 0; first < ids.size(); first += IdsPerDelete) {
            const std::size_t count = std::min(IdsPerDelete, ids.size() - first);
            std::string sql = "DELETE FROM tallyvane_events WHERE id IN (";
            for (std::size_t i = 0; i < count; ++i) {
                sql += i == 0 ? "?" : ",?";
            }
            sql += ")";
            SQLite::Statement statement(*_cachedConnection, sql);
            for (std::size_t i = 0; i < count; ++i) {
                statement.bind(static_cast<int>(i + 1), static_cast<std::int64_t>(ids[first + i]));
            }
            deleted += statement.exec();
        }
        if (_priorityReadComplete && !_unreadPriorityRows.empty()) {
            for (const std::int64_t id : ids) {
                _unreadPriorityRows.erase(id);
            }
            _priorityRowsAbsent = _unreadPriorityRows.empty();
        }
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error deleting rows by ids: {}", failure.what());
        return 0;
    }
    return deleted;
}

// PASSIVE copies what it can without waiting for other connections, so part of the log may stay
// for later. A failure is only logged, since the events remain readable from the log.
void EventQueue::TryWalCheckpointLocked() {
    const Guard guard(_dbLock);
    if (!_cachedConnection) {
        return;
    }
    try {
        SQLite::Statement checkpoint(*_cachedConnection, "PRAGMA wal_checkpoint(PASSIVE);");
        while (checkpoint.executeStep()) {
        }
    } catch (const std::exception& failure) {
        if (Classify(failure) != SqlFailure::NoOp) {
            Log::Warning("[Tallyvane] WAL checkpoint failed: {}", failure.what());
        }
    }
}

std::int64_t EventQueue::CountRowsLocked() {
    try {
        SQLite::Statement count(*_cachedConnection, "SELECT COUNT(*) FROM tallyvane_events");
        return count.executeStep() ? count.getColumn(0).getInt64() : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

void EventQueue::UseIncrementalVacuumLocked() {
    // The mode lives in the file's header, which the journal mode writes: a new file must take it first. It lets the
    // size cap hand freed pages back to the file system.
    _cachedConnection->exec("PRAGMA auto_vacuum=INCREMENTAL;");
    SQLite::Statement mode(*_cachedConnection, "PRAGMA auto_vacuum;");
    if (!mode.executeStep() || mode.getColumn(0).getInt() == IncrementalVacuum) {
        return;
    }
    // A statement still in progress would make VACUUM fail, so the query is ended first.
    mode.reset();
    // A file from before rebuilds itself once in the new mode. The rebuild is one transaction: should it fail, as on a
    // full disk, the file stays as it was, with every row, and the next open tries again.
    try {
        _cachedConnection->exec("VACUUM;");
        Log::Info("[Tallyvane] Event database rebuilt to give back freed pages");
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Could not rebuild the event database to give back freed pages: {}", failure.what());
    }
}

// An upper bound for the number of rows, much cheaper than a count: ids 41 to 100 span 60, and
// gaps left by deletes only make the rows fewer. An empty table gives NULL, hence 0.
std::int64_t EventQueue::SpanOfIdsLocked() {
    try {
        // Each alone, so that SQLite looks only at the ends of the table.
        SQLite::Statement highest(*_cachedConnection, "SELECT MAX(id) FROM tallyvane_events");
        SQLite::Statement lowest(*_cachedConnection, "SELECT MIN(id) FROM tallyvane_events");
        if (!highest.executeStep() || !lowest.executeStep() || highest.getColumn(0).isNull()) {
            return 0;
        }
        return highest.getColumn(0).getInt64() - lowest.getColumn(0).getInt64() + 1;
    } catch (const std::exception&) {
        return RowCap + 1;  // Let the count decide.
    }
}

// Pages on the free list are still part of the file but hold no rows: 1000 pages, 200 of them
// free, at 4096 bytes each make 3276800 bytes in use. A failure gives -1, which is below the cap
// and so deletes nothing.
std::int64_t EventQueue::MeasureUsedBytesLocked() {
    try {
        const auto pragma = [this](const char* sql) {
            SQLite::Statement query(*_cachedConnection, sql);
            return query.executeStep() ? query.getColumn(0).getInt64() : 0;
        };
        return (pragma("PRAGMA page_count;") - pragma("PRAGMA freelist_count;")) * pragma("PRAGMA page_size;");
    } catch (const std::exception&) {
        return -1;
    }
}

// The subquery picks the rows because DELETE takes ORDER BY and LIMIT only in SQLite builds with
// that option. The filter becomes part of the SQL text, so it has to be one of the constants
// above. A failure returns 0, as if nothing had matched.
int EventQueue::DeleteByClauseLocked(const std::string& filter, int limit) {
    try {
        SQLite::Statement statement(
            *_cachedConnection, "DELETE FROM tallyvane_events WHERE id IN (SELECT id FROM tallyvane_events " + filter +
                                    " ORDER BY id ASC LIMIT ?)");
        statement.bind(1, limit);
        const int deleted = statement.exec();
        _counters.droppedDueToCap += deleted;
        return deleted;
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error deleting rows by clause '{}': {}", filter, failure.what());
        return 0;
    }
}

// Ad impressions only make up what ordinary events leave open: with a limit of 500 and 120
// ordinary rows, up to 380 of them follow. With neither kind left it returns 0, and the table
// stays over its cap.
int EventQueue::DeleteOldestForCapLocked(int limit) {
    int deleted = DeleteByClauseLocked(OrdinaryFilter, limit);
    if (deleted < limit) {
        deleted += DeleteByClauseLocked(AdImpressionFilter, limit - deleted);
    }
    return deleted;
}

void EventQueue::EnforceDbCapsLocked() {
    if (!_cachedConnection) {
        return;
    }
    // The exact count is taken only when the cheap span is over the cap; a failed count of -1 ends
    // the loop. The fixed number of rounds bounds the work that one insert can set off, and a
    // later check carries on from there.
    for (int round = 0; round < CapRoundsPerCheck && SpanOfIdsLocked() > RowCap; ++round) {
        const std::int64_t count = CountRowsLocked();
        if (count <= RowCap) {
            break;
        }
        if (DeleteOldestForCapLocked(static_cast<int>(std::min<std::int64_t>(RowsPerCapRound, count - RowCap))) == 0) {
            break;
        }
    }
    // Deleted rows leave free pages behind, so the pages in use are measured, and the free ones handed back after.
    bool shrunk = false;
    for (int round = 0; round < CapRoundsPerCheck; ++round) {
        const std::int64_t used = MeasureUsedBytesLocked();
        if (used <= SizeCapBytes || DeleteOldestForCapLocked(RowsPerCapRound) == 0) {
            break;
        }
        shrunk = true;
    }
    // Rows deleted by the first loop alone do not lead here; later inserts reuse their pages. In
    // WAL mode the shrinking reaches the main file with the checkpoint, and TRUNCATE also cuts the
    // log to nothing.
    if (shrunk) {
        try {
            _cachedConnection->exec("PRAGMA incremental_vacuum;");
            SQLite::Statement checkpoint(*_cachedConnection, "PRAGMA wal_checkpoint(TRUNCATE);");
            while (checkpoint.executeStep()) {
            }
        } catch (const std::exception& failure) {
            Log::Warning("[Tallyvane] Could not shrink the event database: {}", failure.what());
        }
    }
}

// A request is pending as 1. Turning it to 0 first lets one caller through; within the cooldown it
// is put back to 1, so it is kept for a later call and not lost.
void EventQueue::TryResetCriticalReplayFlags() {
    SettleRecovery();
    int expected = 1;
    if (!_pendingCriticalReplayReset.compare_exchange_strong(expected, 0)) {
        return;
    }
    const std::int64_t now = NowMillis();
    const std::int64_t last = _lastCriticalReplayResetTimestamp;
    if (last > 0 && now - last <= CRITICAL_REPLAY_RESET_COOLDOWN_MS - 1) {
        _pendingCriticalReplayReset = 1;
        return;
    }
    // Set before the steps run, so a request raised by a replay falls into the cooldown and does
    // not start another round from inside this one.
    _lastCriticalReplayResetTimestamp = now;
    const auto ignoring = [](auto step) {
        try {
            step();
        } catch (const std::exception&) {
            // Each step stands alone; the next replay tries again.
        }
    };
    ignoring([] { TallyvaneAutoTracker::MarkFirstOpenNeedsReplay(); });
    ignoring([] { SessionUtil::MarkAllPendingSessionStartsNonDurable(); });
    ignoring([] { SessionUtil::ReplayPendingSessionStartsNow(false); });
    ignoring([] { TallyvaneAutoTracker::TryReplayFirstOpenNow(); });
}

std::vector<InMemoryEvent> EventQueue::SnapshotMemoryQueue() {
    const Guard guard(_memQueueLock);
    return _memoryQueue;
}

// The caller holds the memory lock. Numbers no longer in the queue are ignored.
void EventQueue::RemoveMemoryEventsBySeqsLocked(const std::set<std::int64_t>& seqs) {
    std::erase_if(_memoryQueue, [&seqs](const InMemoryEvent& entry) { return seqs.contains(entry.seq); });
}

void EventQueue::Dispose() {
    const Guard guard(_dbLock);
    CloseConnectionLocked();
    _dbAvailable = false;
}

}  // namespace tracker
