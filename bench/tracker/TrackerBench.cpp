// What recording an event costs beside a bare insert of the same bytes, and how long the longest frame of a flush
// holds the main thread while a full queue waits. That frame reads the whole table once, for the priority rows; it is
// shown, and bound by no limit.
#include <chrono>

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/base/TempFolder.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "support/Limit.h"
#include "tracker/TallyvaneHost.h"
#include "tracker/TallyvaneTracker.h"

namespace bench {
namespace {

using tracker::TallyvaneTracker;
using tracker::Value;
using namespace std::chrono_literals;

constexpr double LeastShareOfFloor = 0.6;
constexpr int QueuedRows = 50000;
constexpr double FrameSeconds = 1.0 / 60;

// The folders are all the same temporary one, so a benchmark finds no game content and leaves
// nothing for the next. The fixed start gives every run the same simulated date.
engine::WorldOptions Options(const engine::TempFolder& folder) {
    return {.contentFolder = folder.path(),
            .bakedFolder = folder.path(),
            .dataFolder = folder.path(),
            .simulatedStart = std::chrono::sys_days(2026y / 3 / 10) + 12h};
}

/// The tracker as the game starts it, with every common property that the game sets.
void StartAsTheGame() {
    // The push address is this machine's own, so the bench does not depend on a network. Both
    // callers build a World before they come here.
    TallyvaneTracker::Init("https://127.0.0.1:9/push?h=bench", std::string(128, 'k'));
    const std::pair<const char*, Value> properties[] = {{"current_level", 12},
                                                        {"internet_status", "online"},
                                                        {"win_streak", 3},
                                                        {"balance_hint", 2},
                                                        {"balance_search", 1},
                                                        {"user_pseudo_id_FB", "0123456789abcdef"},
                                                        {"ua_network", "Unattributed"},
                                                        {"ua_campaign", "Unattributed"},
                                                        {"ua_adgroup", "Unattributed"},
                                                        {"ua_creative", "Unattributed"},
                                                        {"ua_tracker_name", "Unattributed"}};
    for (const auto& [key, value] : properties) {
        TallyvaneTracker::SetCommonProperty(key, value);
    }
}

// The level runs through 0 to 199, so payloads differ by at most two digits in that field however
// many iterations run.
Value LevelStart(int index) {
    return Value{{"level", index % 200}, {"play_type", "next"}, {"play_index", 1}, {"lose_index", 0}};
}

void TrackerRecord(benchmark::State& state) {
    const engine::TempFolder folder;
    engine::World world(Options(folder));
    StartAsTheGame();
    int index = 0;
    // The world is not stepped here, so the time is that of building the event and recording it,
    // with no frame around it.
    for (auto _ : state) {
        TallyvaneTracker::Record("level_start", LevelStart(++index));
    }
}
BENCHMARK(TrackerRecord)->Name("Tracker/Record")->Unit(benchmark::kMillisecond)->UseRealTime();

/// The bytes of one recorded level start.
std::string RecordedPayload() {
    const engine::TempFolder folder;
    engine::World world(Options(folder));
    StartAsTheGame();
    TallyvaneTracker::Record("level_start", LevelStart(1));
    // The tracker is disposed of before its file is opened, so that the read below does not run
    // beside a tracker still at work.
    TallyvaneTracker::Instance()->Dispose();
    SQLite::Database database((folder.path() / "tallyvane_events.db").string(), SQLite::OPEN_READONLY);
    // The highest id is the newest row, so rows stored before the level start do not matter. An
    // empty table gives an empty payload.
    SQLite::Statement last(database, "SELECT payload_json FROM tallyvane_events ORDER BY id DESC LIMIT 1");
    return last.executeStep() ? last.getColumn(0).getString() : std::string();
}

void TrackerFloor(benchmark::State& state) {
    // Taken from a real recording before the loop, so that the floor writes the same bytes as the
    // tracker and their making is not timed.
    const std::string payload = RecordedPayload();
    const engine::TempFolder folder;
    SQLite::Database database((folder.path() / "floor.db").string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    for (const char* sql : {"PRAGMA journal_mode=WAL;", "PRAGMA synchronous=NORMAL;", "PRAGMA busy_timeout=3000;"}) {
        SQLite::Statement pragma(database, sql);
        while (pragma.executeStep()) {
        }
    }
    database.exec(
        "CREATE TABLE tallyvane_events (id INTEGER PRIMARY KEY AUTOINCREMENT, ts_millis INTEGER, event_name TEXT, "
        "payload_json TEXT)");
    // Prepared once, outside the loop, so that compiling the SQL is no part of the floor.
    SQLite::Statement insert(database,
                             "INSERT INTO tallyvane_events (ts_millis, event_name, payload_json) VALUES (?, ?, ?)");
    // The simulated start of the worlds above, in milliseconds: noon UTC on 10 March 2026. Each
    // row is one later.
    std::int64_t ts = 1773144000000;
    for (auto _ : state) {
        // SQLite refuses new bindings on a statement that has been stepped and not reset. With no
        // transaction opened around the loop, each insert commits on its own.
        insert.reset();
        insert.bind(1, ++ts);
        insert.bind(2, "level_start");
        insert.bind(3, payload);
        insert.exec();
    }
    state.counters["bytes"] = static_cast<double>(payload.size());
}
BENCHMARK(TrackerFloor)->Name("Tracker/Floor")->Unit(benchmark::kMillisecond)->UseRealTime();

const Limit recordLimit("Tracker/Record", fmt::format(">= {} of the rate of Tracker/Floor", LeastShareOfFloor),
                        [](const Results& results) -> Limit::Verdict {
                            const auto record = results.Milliseconds("Tracker/Record");
                            const auto floor = results.Milliseconds("Tracker/Floor");
                            if (!record || !floor) {
                                return {"", std::nullopt};
                            }
                            // A rate is the inverse of a time, so the floor's time goes on top:
                            // 0.03 ms against a record of 0.04 ms is a share of 0.75, within the
                            // limit, while a record of 0.06 ms gives 0.5 and is over.
                            const double share = *floor / *record;
                            return {
                                fmt::format("{:.4f} ms against {:.4f} ms: {:.2f} of its rate", *record, *floor, share),
                                share >= LeastShareOfFloor};
                        });

/// One flush of five batches from a queue of 50,000 rows; the figure of an iteration is its longest frame.
void TrackerFlushFrame(benchmark::State& state) {
    const engine::TempFolder folder;
    engine::World world(Options(folder));
    // The store's own push only pretends, so that the frames hold the flush's work and not the network's.
    tracker::TallyvaneTrackerInternal store(10, folder.path());
    auto& host = engine::CreateObject("TallyvaneHost").AddComponent<tracker::TallyvaneHost>();
    const std::string payload(900, 'x');
    // Every thousandth row is a session_start, which makes 50 of them in the first 50,000, spread
    // evenly through the queue. Each call counts its timestamps from the same start again, so
    // refilled rows repeat earlier times.
    const auto fill = [&store, &payload](int rows) {
        bool accepted = false;
        for (int i = 0; i < rows; ++i) {
            store.InsertEvent(1773144000000 + i, i % 1000 == 0 ? "session_start" : "level_start", payload, accepted);
        }
    };
    fill(QueuedRows);
    using Milliseconds = std::chrono::duration<double, std::milli>;
    for (auto _ : state) {
        // The flush begins within a frame, as the loop's wake-up would begin it.
        auto start = std::chrono::steady_clock::now();
        // The clock is already running here, so what the flush does before its first wait counts
        // towards the first frame.
        host.Run(store.Flush());
        Milliseconds longest{};
        while (store.flusher().IsFlushing()) {
            world.Step(FrameSeconds);
            const auto end = std::chrono::steady_clock::now();
            // Keeps the maximum and not the sum: frames of 2, 9 and 3 ms give 9. The clock is then
            // read again, so that this bookkeeping falls outside the next frame.
            longest = std::max<Milliseconds>(longest, end - start);
            start = std::chrono::steady_clock::now();
        }
        // The library takes seconds, so a longest frame of 9 ms is handed over as 0.009.
        state.SetIterationTime(longest.count() / 1000);
        state.counters["rows_queued"] = QueuedRows;
        // Adds as many rows as a flush of full batches can take, so that the next iteration does
        // not meet a shorter queue. The time is set by hand above, so this filling is not in the
        // figure.
        fill(tracker::EventFlush::MAX_BATCHES_PER_FLUSH * tracker::EventFlush::MAX_EVENTS_PER_BATCH);
    }
}
// The count is fixed because the library would otherwise choose it from the reported times, which
// leave out the filling: short frames would ask for many iterations, each with a costly refill.
BENCHMARK(TrackerFlushFrame)
    ->Name("Tracker/FlushFrame")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(20);

}  // namespace
}  // namespace bench
