// Long runs against a failing server and a process that dies at random.
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <set>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/net/HttpClient.h"
#include "tracker/TrackerTest.h"

extern char** environ;  // NOLINT(readability-redundant-declaration): what posix_spawn hands on.

namespace tracker {
namespace {

using test::ServedRequest;
using test::ServerAnswer;

/// This program again, running only the child of that name with `folder` as its data, its standard output going to
/// `output`. Answers its process id, or 0.
pid_t SpawnChild(const std::string& name, const std::filesystem::path& folder, int run, int output, int closed) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, closed);
    std::vector<std::string> environment{"TRACKER_CHILD_DATA=" + folder.string(),
                                         "TRACKER_CHILD_RUN=" + std::to_string(run)};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        environment.emplace_back(*variable);
    }
    std::vector<char*> envp;
    envp.reserve(environment.size() + 1);
    for (std::string& variable : environment) {
        envp.push_back(variable.data());
    }
    envp.push_back(nullptr);
    std::string program = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=TrackerChild.DISABLED_" + name;
    std::string alsoDisabled = "--gtest_also_run_disabled_tests";
    std::string quiet = "--gtest_brief=1";
    char* argv[] = {program.data(), filter.data(), alsoDisabled.data(), quiet.data(), nullptr};
    pid_t child = 0;
    const int failed = posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return failed == 0 ? child : 0;
}

class FaultsTest : public TrackerTest {
protected:
    void Arm() {
        server.Trust();
        // Long enough for a real answer on a busy machine, so that only the silences count as time-outs: a real answer
        // that comes after the patience is a delivered batch that the tracker sends again.
        engine::PerWorld<engine::HttpClient>().patienceSeconds = 1;
        Start();
    }

    /// Flushes until nothing is stored, for at most `rounds` flushes.
    void Drain(int rounds) {
        for (int i = 0; i < rounds && !StoredNames().empty(); ++i) {
            Flush();
        }
    }
};

TEST_F(FaultsTest, EveryAcceptedEventArrivesThroughFailuresTimeOutsAndRestarts) {
    constexpr int Total = 100000;
    constexpr int Restarts = 4;
    std::mutex mutex;
    std::vector<int> arrivals(Total, 0);
    std::int64_t reportedDrops = 0;
    bool faulty = true;
    std::mt19937 chance(7);
    server.SetHandler([&](const ServedRequest& request) -> ServerAnswer {
        const std::scoped_lock lock(mutex);
        if (faulty) {
            switch (chance() % 16) {
                case 0:
                case 1: return {.status = 500};
                case 2: return {.fault = ServerAnswer::Fault::Silence};
                case 3:
                case 4: return {.fault = ServerAnswer::Fault::HangUp};
                default: break;
            }
        }
        std::size_t start = 0;
        for (std::size_t end = request.body.find('\n'); end != std::string::npos;
             start = end + 1, end = request.body.find('\n', start)) {
            const Value record = Value::parse(request.body.substr(start, end - start));
            if (record.at("event_name") == "stress") {
                ++arrivals.at(record.at("index").get<std::size_t>());
            } else if (record.at("event_name") == "sdk_events_dropped") {
                reportedDrops += record.at("dropped_count").get<std::int64_t>();
            }
        }
        return {};
    });
    Arm();
    for (int i = 0; i < Total; ++i) {
        TallyvaneTracker::Record("stress", Value{{"index", i}});
        // Fifty events a second, more than a player makes, and at most one flush's worth between flushes.
        if (i % 250 == 249) {
            TallyvaneTracker::FlushNow();
            Wait(5);
            server.TakeRequests();
        }
        if (i % (Total / (Restarts + 1)) == Total / (Restarts + 1) - 1) {
            Restart();
            Arm();
        }
    }
    {
        const std::scoped_lock lock(mutex);
        faulty = false;
    }
    Drain(200);
    ASSERT_TRUE(StoredNames().empty());
    Flush();  // Reports what the last rounds dropped.

    const std::scoped_lock lock(mutex);
    const auto missing = std::ranges::count(arrivals, 0);
    EXPECT_EQ(missing, reportedDrops);
    // A batch that arrived just before a restart, and was not yet deleted, comes again: at most one flush's worth.
    const auto repeated = std::ranges::count_if(arrivals, [](int count) { return count > 1; });
    RecordProperty("missing", static_cast<int>(missing));
    RecordProperty("repeated", static_cast<int>(repeated));
    EXPECT_LE(repeated, Restarts * EventFlush::MAX_BATCHES_PER_FLUSH * EventFlush::MAX_EVENTS_PER_BATCH);
}

/// Writes "run index" lines to its standard output for each event reported durable, until it is killed.
TEST(TrackerChild, DISABLED_RecordsUntilKilled) {
    const char* folder = std::getenv("TRACKER_CHILD_DATA");
    const char* run = std::getenv("TRACKER_CHILD_RUN");
    ASSERT_TRUE(folder != nullptr && run != nullptr);
    engine::World world({.dataFolder = folder});
    TallyvaneTracker::Init("https://127.0.0.1:1/push", "childkey");
    // Few enough in all runs that the row cap never deletes any.
    constexpr int EventsPerRun = 150;
    for (int index = 0;; ++index) {
        if (index < EventsPerRun) {
            TallyvaneTracker::Record("durable", Value{{"run", std::atoi(run)}, {"index", index}});
            if (TallyvaneTracker::Instance()->LastRecordDurable()) {
                const std::string line = fmt::format("{} {}\n", run, index);
                ASSERT_EQ(write(STDOUT_FILENO, line.data(), line.size()), static_cast<ssize_t>(line.size()));
            }
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        if (index % 10 == 0) {
            world.Step(1.0 / 60);
        }
    }
}

/// Starts the tracker and lets an exception escape a thread of its own.
TEST(TrackerChild, DISABLED_CrashesOnAThread) {
    const char* folder = std::getenv("TRACKER_CHILD_DATA");
    ASSERT_TRUE(folder != nullptr);
    engine::World world({.dataFolder = folder});
    TallyvaneTracker::Init("https://127.0.0.1:1/push", "childkey");
    world.Step(1.0 / 60);
    std::thread failing([] { throw std::runtime_error("the radio broke"); });
    failing.join();
}

TEST_F(FaultsTest, AnExceptionThatNothingCatchesIsRecordedBeforeTheProcessEnds) {
    int pipe[2];
    ASSERT_EQ(::pipe(pipe), 0);
    const pid_t child = SpawnChild("CrashesOnAThread", data.path(), 0, pipe[1], pipe[0]);
    ASSERT_GT(child, 0);
    close(pipe[1]);
    close(pipe[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGABRT) << status;

    SQLite::Database database(DatabaseFile().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT payload_json FROM tallyvane_events WHERE event_name = 'app_focus_end'");
    ASSERT_TRUE(query.executeStep());
    EXPECT_EQ(Value::parse(query.getColumn(0).getString()).at("app_focus_end_reason"), "Crash");
}

TEST_F(FaultsTest, AProcessKilledAtRandomLosesNoDurableEventAndKeepsItsFirstOpen) {
    constexpr int Kills = 200;
    std::mt19937 chance(11);
    std::set<std::pair<int, int>> durable;
    for (int run = 0; run < Kills; ++run) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = SpawnChild("RecordsUntilKilled", data.path(), run, pipe[1], pipe[0]);
        ASSERT_GT(child, 0);
        close(pipe[1]);

        // The moment of the kill counts from the child's first durable event, so that a slow start (a sanitized
        // build, a busy machine) does not leave the run without any.
        std::string output;
        char buffer[4096];
        pollfd waiting{.fd = pipe[0], .events = POLLIN};
        if (poll(&waiting, 1, 10000) > 0) {
            if (const ssize_t first = ::read(pipe[0], buffer, sizeof buffer); first > 0) {
                output.append(buffer, static_cast<std::size_t>(first));
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + chance() % 80));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        for (ssize_t read = 0; (read = ::read(pipe[0], buffer, sizeof buffer)) > 0;) {
            output.append(buffer, static_cast<std::size_t>(read));
        }
        close(pipe[0]);
        std::istringstream lines(output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            int killedRun = 0;
            int index = 0;
            if (fields >> killedRun >> index) {
                durable.emplace(killedRun, index);
            }
        }
    }
    ASSERT_GE(durable.size(), static_cast<std::size_t>(Kills));
    RecordProperty("durable", static_cast<int>(durable.size()));

    SQLite::Database database(DatabaseFile().string(), SQLite::OPEN_READONLY);
    SQLite::Statement query(database, "SELECT event_name, payload_json, ts_millis FROM tallyvane_events");
    std::set<std::pair<int, int>> stored;
    std::set<std::int64_t> firstOpens;
    while (query.executeStep()) {
        const std::string name = query.getColumn(0).getString();
        if (name == "durable") {
            const Value record = Value::parse(query.getColumn(1).getString());
            stored.emplace(record.at("run").get<int>(), record.at("index").get<int>());
        } else if (name == "first_open") {
            firstOpens.insert(query.getColumn(2).getInt64());
        }
    }
    std::vector<std::pair<int, int>> lost;
    std::ranges::set_difference(durable, stored, std::back_inserter(lost));
    EXPECT_TRUE(lost.empty()) << lost.size() << " lost, the first in run " << (lost.empty() ? -1 : lost.front().first);
    EXPECT_EQ(firstOpens.size(), 1U);
}

}  // namespace
}  // namespace tracker
