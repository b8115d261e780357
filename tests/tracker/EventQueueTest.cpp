/*
 * Makes the tracker's event database fail in different ways and checks which records survive, in
 * the file, in memory or at the server. Many tests let the server answer 503, so that records stay
 * stored and StoredNames() can show them. Disposing of the tracker makes the next record open the
 * file afresh, which is how a changed or damaged file gets noticed. Other tests fill the store up
 * to its limits, or call the queue directly.
 */
#include <fstream>

#include <SQLiteCpp/Transaction.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "tracker/EventQueue.h"
#include "tracker/TrackerTest.h"

namespace tracker {
namespace {

class EventQueueTest : public TrackerTest {
protected:
    static void Damage(const std::filesystem::path& file, std::size_t from, std::size_t pages) {
        // Opening for both reading and writing keeps the rest of the file; for writing alone it
        // would be emptied first. The tracker should be disposed of before, so that no open
        // connection still holds the old pages.
        std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
        bytes.seekp(static_cast<std::streamoff>(from));
        const std::string garbage(4096 * pages, '\x5a');
        bytes.write(garbage.data(), static_cast<std::streamsize>(garbage.size()));
    }
};

/// Makes a file unchangeable, even for the superuser, until it is let go.
class Immutable {
public:
    // The flag is lifted again in the destructor, as otherwise the temporary folder could not be
    // deleted.
    explicit Immutable(std::filesystem::path file) : _file(std::move(file)) { Set(true); }
    ~Immutable() { Set(false); }
    // A copy would lift the flag at its own end, while the first object still counts on it.
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;

    // Returns nothing because the fatal assertions need a void function, which is also why the
    // constructor leaves the work to this method. Setting the flag takes the matching privilege
    // and a file system that knows it; without them the assertions fail.
    void Set(bool on) const {
        // Reading is enough for the request, and an immutable file can still be opened that way,
        // so the flag can be taken off again.
        const int descriptor = open(_file.c_str(), O_RDONLY);
        ASSERT_GE(descriptor, 0);
        // The present flags are read first, so that only the one bit changes.
        int flags = 0;
        ASSERT_EQ(ioctl(descriptor, FS_IOC_GETFLAGS, &flags), 0);
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        ASSERT_EQ(ioctl(descriptor, FS_IOC_SETFLAGS, &flags), 0);
        close(descriptor);
    }

private:
    std::filesystem::path _file;
};

TEST_F(EventQueueTest, AReadOnlyDatabaseSendsRecordsToMemoryAndWaitsBeforeTryingAgain) {
    Start();
    Flush();
    // The file now exists with its table, and the next record has to open it again, this time
    // locked.
    TallyvaneTracker::Instance()->Dispose();
    {
        const Immutable locked(DatabaseFile());
        TallyvaneTracker::Record("tap");
        // The lock may show at the open or only at the insert, so the test adds both counts
        // instead of relying on one.
        const int opens = log.Count("[Tallyvane] DB open failed");
        const int inserts = log.Count("[Tallyvane] SQLite insert failed");
        EXPECT_GE(opens + inserts, 1);
        TallyvaneTracker::Record("tap");
        // An unchanged sum means that the second record went to memory without another attempt on
        // the file.
        EXPECT_EQ(log.Count("[Tallyvane] DB open failed") + log.Count("[Tallyvane] SQLite insert failed"),
                  opens + inserts);
        // Starts as true, so that a false afterwards must come from the call. A session start does
        // not wait for the pause to end: the sum of failures grows at once.
        bool durable = true;
        TallyvaneTracker::AutoRecord("session_start", 1773144000000, Value::object(), durable);
        EXPECT_FALSE(durable);
        EXPECT_GT(log.Count("[Tallyvane] DB open failed") + log.Count("[Tallyvane] SQLite insert failed"),
                  opens + inserts);
    }
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    // Lets the pause between attempts run out. The next record then takes those waiting in memory
    // to the file with it.
    Wait(16);
    TallyvaneTracker::Record("back");
    EXPECT_THAT(StoredNames(), testing::IsSupersetOf({"tap", "tap", "session_start", "back"}));
}

TEST_F(EventQueueTest, AFullDiskKeepsRecordsInMemoryUntilThereIsRoomAgain) {
    log.Allow("Cannot save");  // The preferences find the disk full too.
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    Start();
    Wait(1);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    // Growing a file past the limit raises this signal, which by default ends the process.
    // Ignored, it lets the write fail with an error instead, which SQLite reports.
    signal(SIGXFSZ, SIG_IGN);
    rlimit full = original;
    // Only the soft limit is lowered, so that the process may raise it again without privileges.
    full.rlim_cur = 1;  // Every file that grows finds the disk full.
    setrlimit(RLIMIT_FSIZE, &full);
    for (int i = 0; i < 20; ++i) {
        // Twenty records of 8000 bytes make 160,000 bytes, which do not fit without the files
        // growing.
        TallyvaneTracker::Record("tap", Value{{"pad", std::string(8000, 'p')}});
    }
    // The limit is put back before the signal's default action, since a write between the two
    // would otherwise kill the process. Both hold for the whole process, so leaving them would
    // upset later tests.
    setrlimit(RLIMIT_FSIZE, &original);
    signal(SIGXFSZ, SIG_DFL);
    EXPECT_TRUE(log.Has("[Tallyvane] SQLite insert failed for 'tap'"));
    Wait(16);
    TallyvaneTracker::Record("back");
    const std::vector<std::string> names = StoredNames();
    // Exactly 20: none was lost, and none was stored both on failure and after it.
    EXPECT_EQ(std::ranges::count(names, "tap"), 20);
}

TEST_F(EventQueueTest, AFileThatIsNoDatabaseIsReplacedAndTheCriticalEventsRecordedAgain) {
    // Written before Start(), so that the very first open meets 8192 bytes without an SQLite
    // header.
    data.Write(EventQueue::FileName, std::string(8192, 'g'));
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    Start();
    Step();
    EXPECT_TRUE(log.Has("[Tallyvane] DB recovery succeeded — fresh database created."));
    EXPECT_THAT(StoredNames(), testing::ElementsAre("session_start", "app_focus_start", "first_open"));
}

TEST_F(EventQueueTest, APageDamagedPastTheHeaderIsRecoveredFromAtTheNextWrite) {
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    Start();
    // About 150,000 bytes of padding, so that the table reaches well past the region damaged
    // below.
    for (int i = 0; i < 300; ++i) {
        TallyvaneTracker::Record("tap", Value{{"pad", std::string(500, 'p')}});
    }
    TallyvaneTracker::Instance()->Dispose();
    // Spoils bytes 4096 to 36863. The header at the start of the file stays whole, so the file
    // still passes for a database and the damage shows only when those pages are used.
    Damage(DatabaseFile(), 4096, 8);
    TallyvaneTracker::Record("after");
    Flush();
    EXPECT_TRUE(log.Has("[Tallyvane] DB recovery succeeded"));
    const std::vector<std::string> names = StoredNames();
    EXPECT_NE(std::ranges::find(names, "after"), names.end());
    // Replayed, since their stored copies were lost.
    EXPECT_NE(std::ranges::find(names, "first_open"), names.end());
}

TEST_F(EventQueueTest, WithoutADatabaseRecordsWaitInMemoryWithinTheirCap) {
    // A folder under the database's name can be neither opened as a file nor replaced by one, so
    // recovery fails as well and memory is all that is left.
    std::filesystem::create_directories(DatabaseFile());
    log.Allow("DB recovery failed");
    Start();
    Wait(1);
    // Clears away what the start itself sent, so that the checks below see only the flush.
    server.TakeRequests();
    for (int i = 0; i < 501; ++i) {
        TallyvaneTracker::Record("tap", Value{{"index", i}});
    }
    Flush();
    std::vector<int> indexes;
    for (const Value& record : Delivered()) {
        if (record.at("event_name") == "tap") {
            indexes.push_back(record.at("index").get<int>());
        }
    }
    // The 501st pushed out the oldest; the report of that drop, queued by the flush, pushed out the next.
    ASSERT_FALSE(indexes.empty());
    // Of the indexes 0 to 500, 0 and 1 were pushed out, which leaves 2 to 500, or 499 records.
    EXPECT_EQ(indexes.front(), 2);
    EXPECT_EQ(indexes.back(), 500);
    EXPECT_EQ(indexes.size(), 499);
    for (const test::ServedRequest& request : server.requests()) {
        // Each record ends in a newline, so this counts the records in a request. The flush
        // therefore has to split the queue into several.
        EXPECT_LE(std::ranges::count(request.body, '\n'), 200);
    }
    EXPECT_EQ(DeliveredRecord("sdk_events_dropped").at("drop_reason"), "local_queue_cap");
}

TEST_F(EventQueueTest, TheRowCapSparesSessionStartsAndFirstOpen) {
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    Start();
    {
        // A second connection fills the table behind the tracker's back. The block closes it
        // before the tracker writes again.
        SQLite::Database database(DatabaseFile().string(), SQLite::OPEN_READWRITE);
        // One transaction for all rows, since committing each insert by itself would be slow.
        SQLite::Transaction transaction(database);
        SQLite::Statement insert(
            database, "INSERT INTO tallyvane_events (ts_millis, event_name, payload_json) VALUES (1, ?, '{}')");
        for (int i = 0; i < EventQueue::RowCap; ++i) {
            insert.reset();
            // The ten oldest rows are ordinary ones and the rest are session starts, so deleting
            // simply by age would soon reach rows that must stay.
            insert.bind(1, i < 10 ? "tap" : "session_start");
            insert.exec();
        }
        transaction.commit();
    }
    // The cap is checked only once in so many inserts. This number of records makes sure that a
    // check falls among them.
    for (int i = 0; i < EventQueue::CAP_CHECK_EVERY_N_INSERTS; ++i) {
        TallyvaneTracker::Record("tap");
    }
    const std::vector<std::string> names = StoredNames();
    EXPECT_LE(names.size(), EventQueue::RowCap + EventQueue::CAP_CHECK_EVERY_N_INSERTS);
    // All inserted session starts are still there, RowCap - 10 of them, plus the one from Start().
    EXPECT_EQ(std::ranges::count(names, "session_start"), EventQueue::RowCap - 10 + 1);
    EXPECT_EQ(std::ranges::count(names, "first_open"), 1);
}

TEST_F(EventQueueTest, TheSizeCapBringsTheFilesBackNearTheLimitOnce) {
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    Start();
    // Adds up the database and its two companion files. One that does not exist counts as 0,
    // through the error code rather than an exception.
    const auto filesSize = [this] {
        std::uintmax_t total = 0;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            std::error_code error;
            const std::uintmax_t size = std::filesystem::file_size(DatabaseFile().string() + suffix, error);
            total += error ? 0 : size;
        }
        return total;
    };
    for (int i = 0; i < 300; ++i) {
        // 300 records of 200,000 bytes come to 60 million bytes, enough to pass the cap.
        TallyvaneTracker::Record("photo", Value{{"pad", std::string(200000, 'p')}});
    }
    const std::size_t kept = StoredNames().size();
    EXPECT_LT(kept, 300);
    EXPECT_LT(filesSize(), EventQueue::SizeCapBytes + 8 * 1024 * 1024);
    for (int i = 0; i < 2 * EventQueue::CAP_CHECK_EVERY_N_INSERTS; ++i) {
        TallyvaneTracker::Record("tap");
    }
    // At least two more checks have run and deleted nothing. If the files had not shrunk after the
    // first deletion, each check would find them too big and delete again.
    EXPECT_EQ(StoredNames().size(), kept + 2 * EventQueue::CAP_CHECK_EVERY_N_INSERTS);
}

TEST_F(EventQueueTest, TheFileGivesBackFreedPagesWhetherNewOrLeftByAnOlderVersion) {
    // Reads the mode through a connection of its own, so the answer comes from the file and not
    // from the tracker's settings.
    const auto vacuumMode = [this] {
        SQLite::Database database(DatabaseFile().string(), SQLite::OPEN_READONLY);
        return database.execAndGet("PRAGMA auto_vacuum;").getInt();
    };
    Start();
    EXPECT_EQ(vacuumMode(), EventQueue::IncrementalVacuum);

    // The same file as an older version left it: without the mode, and with rows that wait for delivery.
    Restart();
    // The companion files go too, since a leftover log must not be taken for part of the new
    // database.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::remove(DatabaseFile().string() + suffix);
    }
    {
        SQLite::Database old(DatabaseFile().string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        old.exec("PRAGMA journal_mode=WAL;");
        old.exec(
            "CREATE TABLE tallyvane_events (id INTEGER PRIMARY KEY AUTOINCREMENT, ts_millis INTEGER, event_name TEXT, "
            "payload_json TEXT)");
        for (int i = 0; i < 3; ++i) {
            old.exec(
                fmt::format("INSERT INTO tallyvane_events (ts_millis, event_name, payload_json) VALUES (5, "
                            "'waiting{}', '{{}}')",
                            i));
        }
    }
    // Makes sure that the file really lacks the mode; otherwise the conversion below would prove
    // nothing. SQLite applies this mode to a file that already has tables only by rebuilding it,
    // hence the log line counted below.
    ASSERT_EQ(vacuumMode(), 0);
    server.SetHandler([](const test::ServedRequest&) { return test::ServerAnswer{.status = 503}; });
    Start();
    EXPECT_EQ(vacuumMode(), EventQueue::IncrementalVacuum);
    const std::vector<std::string> names = StoredNames();
    // The old rows come through the rebuild and stay ahead of what Start() adds.
    EXPECT_THAT(std::vector(names.begin(), names.begin() + 3),
                testing::ElementsAre("waiting0", "waiting1", "waiting2"));
    EXPECT_EQ(log.Count("[Tallyvane] Event database rebuilt"), 1);

    // Converted once: the next open finds the mode in place.
    TallyvaneTracker::Instance()->Dispose();
    TallyvaneTracker::Record("tap");
    EXPECT_EQ(StoredNames().back(), "tap");
    EXPECT_EQ(log.Count("[Tallyvane] Event database rebuilt"), 1);
}

TEST_F(EventQueueTest, DeliveredRowsAreDeletedFiveHundredIdsAStatement) {
    Start();
    // Delivers the tracker's own first events, so that the table is empty before the count.
    Flush();
    EventQueue& queue = TallyvaneTracker::Instance()->queue();
    bool accepted = false;
    for (int i = 0; i < 1200; ++i) {
        queue.InsertEvent(1, "tap", "{}", accepted);
    }
    std::vector<std::int64_t> ids;
    // The list reaches well beyond the 1200 rows, because the events of the start have already
    // used up some ids. The answer counts rows deleted, not ids asked for.
    for (std::int64_t id = 1; id <= 2000; ++id) {
        ids.push_back(id);
    }
    EXPECT_EQ(queue.DeleteRowsByIds(ids), 1200);
    EXPECT_TRUE(StoredNames().empty());
}

}  // namespace
}  // namespace tracker
