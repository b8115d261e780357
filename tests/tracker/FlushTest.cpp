#include <numeric>
#include <set>
#include <thread>

#include "engine/net/HttpClient.h"
#include "tracker/EventFlush.h"
#include "tracker/TrackerTest.h"

namespace tracker {
namespace {

using test::ServedRequest;
using test::ServerAnswer;

class FlushTest : public TrackerTest {};

TEST_F(FlushTest, PushesPriorityRecordsFirstWithTheKeyAndTheEarliestTime) {
    server.SetHandler([](const ServedRequest&) { return ServerAnswer{.status = 500}; });
    Start();
    Wait(1);
    server.SetHandler({});
    server.TakeRequests();
    Flush();

    const std::vector<ServedRequest> requests = server.requests();
    for (const ServedRequest& request : requests) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.target, "/push?h=tenant7");
        EXPECT_EQ(request.headers.at("Content-Type"), "application/x-ndjson");
        EXPECT_EQ(request.headers.at("X-API-KEY"), apiKey);
    }
    const std::vector<Value> records = Delivered();
    EXPECT_THAT(DeliveredNames(), testing::ElementsAre("first_open", "session_start", "app_focus_start"));
    // The batch is in priority order, yet carries its earliest time.
    const std::int64_t earliest =
        std::min(records[0].at("_ts").get<std::int64_t>(), records[1].at("_ts").get<std::int64_t>());
    EXPECT_EQ(requests[0].headers.at("X-TIMESTAMP-MILLIS"), std::to_string(earliest));
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_FALSE(log.Has(apiKey));
}

TEST_F(FlushTest, ARecordKeepsItsKeysInOrder) {
    Start();
    TallyvaneTracker::SetCommonProperty("current_level", 4);
    // One parameter takes a common property's place with a value of its own; the other record repeats none.
    TallyvaneTracker::Record(
        "level_end", Value{{"level", 4}, {"Session_ID", "x"}, {"", 1}, {"current_level", 5}, {"result", "win"}});
    TallyvaneTracker::Record("level_start", Value{{"level", 5}, {"current_level", 4}});
    Flush();

    const auto keysOf = [](const Value& record) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : record.items()) {
            keys.push_back(key);
        }
        return keys;
    };
    const std::vector<std::string> common{"event_name",
                                          "_ts",
                                          "appid",
                                          "platform",
                                          "device",
                                          "app_id",
                                          "app_version",
                                          "app_platform",
                                          "app_name",
                                          "build_number",
                                          "app_store",
                                          "user_pseudo_id",
                                          "sdk_ver",
                                          "sdk_ver_num",
                                          "geo.country",
                                          "current_level",
                                          "event_local_day_of_week",
                                          "event_local_hour",
                                          "event_local_hour_minute",
                                          "session_id",
                                          "session_progress",
                                          "session_number",
                                          "event_date",
                                          "install_day",
                                          "pkg_install_day",
                                          "retention_day",
                                          "retention_hour",
                                          "retention_minute",
                                          "engagement_time_msec"};
    const Value record = DeliveredRecord("level_end");
    std::vector<std::string> expected = common;
    expected.insert(expected.end(), {"level", "result"});
    EXPECT_EQ(keysOf(record), expected);
    expected = common;
    expected.emplace_back("level");
    EXPECT_EQ(keysOf(DeliveredRecord("level_start")), expected);

    EXPECT_EQ(record.at("current_level"), 5);
    EXPECT_EQ(DeliveredRecord("level_start").at("current_level"), 4);
    EXPECT_EQ(record.at("sdk_ver"), "1.1.0");
    EXPECT_EQ(record.at("app_platform"), "unknown");
    EXPECT_EQ(record.at("session_number"), 1);
    EXPECT_EQ(record.at("event_date"), 20260310);
    EXPECT_EQ(record.at("retention_day"), 0);
    EXPECT_TRUE(record.at("user_pseudo_id").get<std::string>().starts_with("tv-"));
    EXPECT_EQ(record.at("session_id").get<std::string>().find(record.at("user_pseudo_id").get<std::string>() + ":"), 0);
}

TEST_F(FlushTest, SendsAtMostFiveBatchesOfTwoHundredPriorityFirst) {
    Start();
    ASSERT_TRUE(StepUntil([this] { return server.requests().size() >= 3; }));
    server.SetHandler([](const ServedRequest&) { return ServerAnswer{.status = 500}; });
    for (int i = 0; i < 1000; ++i) {
        TallyvaneTracker::Record("tap", Value{{"index", i}});
    }
    for (int i = 0; i < 3; ++i) {
        TallyvaneTracker::Record("ad_impression", Value{{"index", i}});
    }
    Wait(1);
    EXPECT_TRUE(log.Has("[Tallyvane] Send failed: result=ProtocolError, http=500"));
    server.SetHandler([](const ServedRequest&) { return ServerAnswer{.status = 204}; });
    server.TakeRequests();
    Flush();

    const std::vector<ServedRequest> requests = server.requests();
    ASSERT_EQ(requests.size(), 5);
    std::vector<std::size_t> sizes;
    sizes.reserve(requests.size());
    for (const ServedRequest& request : requests) {
        sizes.push_back(static_cast<std::size_t>(std::ranges::count(request.body, '\n')));
    }
    EXPECT_THAT(sizes, testing::ElementsAre(3, 200, 200, 200, 200));
    EXPECT_EQ(Delivered()[3].at("event_name"), "tap");
    EXPECT_EQ(Delivered()[3].at("index"), 0);
    EXPECT_EQ(StoredNames().size(), 200);
}

TEST_F(FlushTest, ALineTooLargeForAnyBatchIsDroppedAndReported) {
    Start();
    Flush();
    {
        SQLite::Database database(DatabaseFile().string(), SQLite::OPEN_READWRITE);
        SQLite::Statement insert(database,
                                 "INSERT INTO tallyvane_events (ts_millis, event_name, payload_json) VALUES (?, ?, ?)");
        const std::pair<const char*, std::size_t> rows[] = {{"huge", EventFlush::MAX_PAYLOAD_BYTES},
                                                            {"half", 150000},
                                                            {"half", 150000},
                                                            {"full", EventFlush::MAX_PAYLOAD_BYTES - 1}};
        for (const auto& [name, bytes] : rows) {
            insert.reset();
            insert.bind(1, std::int64_t{1773144000000});
            insert.bind(2, name);
            insert.bind(3, std::string(bytes, 'x'));
            insert.exec();
        }
    }
    server.TakeRequests();
    Flush();
    std::vector<std::size_t> sizes;
    for (const ServedRequest& request : server.requests()) {
        sizes.push_back(request.body.size());
    }
    EXPECT_THAT(sizes, testing::ElementsAre(150001, 150001, EventFlush::MAX_PAYLOAD_BYTES));

    server.TakeRequests();
    Flush();
    const Value dropped = DeliveredRecord("sdk_events_dropped");
    EXPECT_EQ(dropped.at("drop_reason"), "payload_too_large");
    EXPECT_EQ(dropped.at("dropped_count"), 1);
}

TEST_F(FlushTest, AnUntrustedServerGetsNothingAndTheRecordsStay) {
    const test::TlsServer stranger;
    TallyvaneTracker::Init(stranger.Url("/push"), apiKey);
    Wait(1);
    EXPECT_TRUE(stranger.requests().empty());
    EXPECT_TRUE(log.Has("[Tallyvane] Send failed: result=ConnectionError"));
    EXPECT_THAT(StoredNames(), testing::ElementsAre("session_start", "app_focus_start", "first_open"));
}

TEST_F(FlushTest, ARedirectIsNotFollowedWithTheKey) {
    server.SetHandler([](const ServedRequest& request) {
        return request.target.starts_with("/push")
                   ? ServerAnswer{.status = 307, .headers = {{"Location", "/elsewhere"}}}
                   : ServerAnswer{};
    });
    Start();
    Wait(1);
    for (const ServedRequest& request : server.requests()) {
        EXPECT_TRUE(request.target.starts_with("/push")) << request.target;
    }
    EXPECT_TRUE(log.Has("[Tallyvane] Send failed: result=ProtocolError, http=307"));
    EXPECT_EQ(StoredNames().size(), 3);
}

TEST_F(FlushTest, TheLoopFlushesEveryTenSecondsAndPausingFlushesAtOnce) {
    Start();
    Wait(1);
    TallyvaneTracker::Record("tap");
    Wait(8);
    EXPECT_THAT(StoredNames(), testing::ElementsAre("tap"));
    Wait(2);
    EXPECT_TRUE(StoredNames().empty());

    TallyvaneTracker::Record("tap");
    world->SetPaused(true);
    world->SetPaused(false);
    Step(3);
    // The pause's flush was under way when the focus ended, so it takes both focus events along.
    const std::vector<std::string> names = DeliveredNames();
    EXPECT_EQ(std::ranges::count(names, "tap"), 2);
    EXPECT_THAT(std::vector(names.end() - 2, names.end()), testing::ElementsAre("app_focus_end", "app_focus_start"));
    EXPECT_TRUE(StoredNames().empty());
}

TEST_F(FlushTest, AQuitSeesItsPushThroughThenClosesTheDatabaseWithinABound) {
    struct Case {
        bool answered;
        double leavingSeconds;  ///< From the quit until the world has ended.
        std::vector<std::string> left;
    };
    const Case cases[] = {{true, 0.25, {}}, {false, engine::World::ExitPatienceSeconds, {"tap", "app_focus_end"}}};
    for (const Case& leaving : cases) {
        Restart();
        server.Trust();
        engine::PerWorld<engine::HttpClient>().patienceSeconds = 1;
        server.SetHandler([](const ServedRequest&) { return ServerAnswer{}; });
        Start();
        Flush();
        server.TakeRequests();
        TallyvaneTracker::Record("tap");
        if (!leaving.answered) {
            server.SetHandler([](const ServedRequest&) { return ServerAnswer{.fault = ServerAnswer::Fault::Silence}; });
        }
        world->Quit();
        double waited = 0;
        for (; world->leaving() && waited < 10; waited += Frame) {
            if (waited >= 0.2 && waited < leaving.leavingSeconds - 2 * Frame) {
                EXPECT_TRUE(TallyvaneTracker::Instance()->queue().dbAvailable()) << waited;
            }
            Step();
        }
        EXPECT_NEAR(waited, leaving.leavingSeconds, 3 * Frame);
        EXPECT_EQ(StoredNames(), leaving.left);
        if (leaving.answered) {
            EXPECT_THAT(DeliveredNames(), testing::ElementsAre("tap", "app_focus_end"));
            EXPECT_FALSE(TallyvaneTracker::Instance()->queue().dbAvailable());
        }
    }
}

/// Slower than the grace in which a pause or a quit still reads answers, so that the answer comes in the frames after.
ServerAnswer AnswerSlowerThanTheGrace(const ServedRequest& /*request*/) {
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    return ServerAnswer{};
}

TEST_F(FlushTest, AQuitWaitsForTheAnswerToItsOwnRecordFromAServerSlowerThanTheGrace) {
    server.Trust();
    Start();
    Flush();
    server.TakeRequests();
    server.SetHandler(AnswerSlowerThanTheGrace);
    world->Quit();
    ASSERT_TRUE(StepUntil([this] { return !world->leaving(); }, engine::World::ExitPatienceSeconds + 1));
    EXPECT_THAT(DeliveredNames(), testing::ElementsAre("app_focus_end"));
    EXPECT_THAT(StoredNames(), testing::IsEmpty()) << "the quit's own record waits to be sent again";
}

TEST_F(FlushTest, APushAnsweredInThePauseIsDeletedAtOnceThoughNoRoutineRunsAgain) {
    Start();
    Flush();
    TallyvaneTracker::Record("tap");
    world->SetPaused(true);
    ASSERT_EQ(std::ranges::count(DeliveredNames(), "tap"), 1);
    EXPECT_EQ(std::ranges::count(StoredNames(), "tap"), 0);

    Restart();  // Killed in the background.
    server.Trust();
    Start();
    Flush();
    EXPECT_EQ(std::ranges::count(DeliveredNames(), "tap"), 1);
}

TEST_F(FlushTest, APausesSlowPushIsSeenThroughAfterAnyTimeAwayAndNothingGoesTwice) {
    struct Case {
        const char* name;
        double awaySeconds;
        bool quits;  ///< Else it comes back.
    };
    const Case cases[] = {{"back after 20 s", 20, false}, {"quit after 125 s", 125, true}};
    for (const Case& away : cases) {
        SCOPED_TRACE(away.name);
        Restart();
        server.Trust();
        server.SetHandler({});
        Start();
        Flush();
        server.TakeRequests();
        // Slower than the pause's grace, so the answer is taken only once frames run again.
        server.SetHandler(AnswerSlowerThanTheGrace);
        TallyvaneTracker::Record("tap");
        world->SetPaused(true);
        world->Step(away.awaySeconds);
        if (away.quits) {
            world->Quit();
            ASSERT_TRUE(StepUntil([this] { return !world->leaving(); }, engine::World::ExitPatienceSeconds + 1));
        } else {
            world->SetPaused(false);
            Step(2);
            Flush();
        }
        const std::vector<std::string> names = DeliveredNames();
        EXPECT_EQ(std::ranges::count(names, "tap"), 1);
        EXPECT_EQ(std::set(names.begin(), names.end()).size(), names.size()) << testing::PrintToString(names);
        EXPECT_FALSE(log.Has("Flush stuck"));
        EXPECT_FALSE(log.Has("[Tallyvane] Send failed"));
        EXPECT_TRUE(StoredNames().empty()) << testing::PrintToString(StoredNames());
    }
}

TEST_F(FlushTest, AServerThatRefusesLargeBodiesGetsHalvedBatchesAndLosesOnlyTheEventTooLargeForIt) {
    constexpr std::size_t BodyLimit = 3072;
    server.SetHandler([](const ServedRequest& request) {
        return ServerAnswer{.status = request.body.size() > BodyLimit ? 413 : 200};
    });
    Start();
    for (int i = 0; i < 30; ++i) {
        TallyvaneTracker::Record("tap", Value{{"index", i}});
        if (i == 12) {
            TallyvaneTracker::Record("huge", Value{{"text", std::string(BodyLimit, 'x')}});
        }
    }
    for (int i = 0; i < 12 && !StoredNames().empty(); ++i) {
        Flush();
    }
    EXPECT_TRUE(StoredNames().empty()) << testing::PrintToString(StoredNames());
    std::vector<ServedRequest> accepted = server.requests();
    std::erase_if(accepted, [](const ServedRequest& request) { return request.body.size() > BodyLimit; });
    std::vector<int> taps;
    for (const Value& record : RecordsOf(accepted)) {
        EXPECT_NE(record.at("event_name"), "huge");
        if (record.at("event_name") == "tap") {
            taps.push_back(record.at("index").get<int>());
        }
    }
    std::vector<int> expected(30);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(taps, expected);
    EXPECT_EQ(log.Count("is too large for the server"), 1);
    EXPECT_TRUE(log.Has("[Tallyvane] Dropped 'huge'"));

    Flush();
    const Value dropped = DeliveredRecord("sdk_events_dropped");
    EXPECT_EQ(dropped.at("drop_reason"), "payload_too_large");
    EXPECT_EQ(dropped.at("dropped_count"), 1);
}

}  // namespace
}  // namespace tracker
