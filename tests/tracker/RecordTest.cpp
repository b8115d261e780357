#include <cmath>
#include <limits>
#include <thread>

#include "engine/assets/Preferences.h"
#include "engine/scene/Hierarchy.h"
#include "tracker/SessionUtil.h"
#include "tracker/TallyvaneAutoTracker.h"
#include "tracker/TrackerTest.h"

namespace tracker {
namespace {

class RecordTest : public TrackerTest {};

TEST_F(RecordTest, ValuesAreWrittenAsPureAsciiAndBadTextIsMended) {
    Start();
    Value deep = "bottom";
    for (int i = 0; i < 18; ++i) {
        deep = Value{{"in", deep}};
    }
    TallyvaneTracker::Record("odd", Value{{"nan", std::nan("")},
                                          {"inf", std::numeric_limits<double>::infinity()},
                                          {"name", "Hoa sen đỏ"},
                                          {"broken", std::string("a\xff") + "b"},
                                          {"deep", deep},
                                          {"half", 0.5}});
    Flush();
    const std::string body = server.requests().back().body;
    EXPECT_NE(body.find(R"("nan":null,"inf":null,"name":"Hoa sen \u0111\u1ecf","broken":"a\ufffdb")"),
              std::string::npos)
        << body;
    EXPECT_NE(body.find(R"("half":0.5)"), std::string::npos);
    EXPECT_TRUE(std::ranges::all_of(body, [](char c) { return static_cast<unsigned char>(c) < 0x80; }));
    // Past sixteen levels a value is written as its text.
    const Value record = DeliveredRecord("odd");
    const Value* level = &record.at("deep");
    for (int i = 0; i < 16; ++i) {
        level = &level->at("in");
    }
    EXPECT_TRUE(level->at("in").is_string());
}

TEST_F(RecordTest, WithoutASessionTheProgressIsZero) {
    Start();
    Wait(2);
    SessionUtil::EndCurrentSession("test");
    TallyvaneTracker::Record("late");
    Flush();
    const Value record = DeliveredRecord("late");
    EXPECT_EQ(record.at("session_progress"), 0);
    EXPECT_TRUE(record.at("session_id").get<std::string>().ends_with(":-1"));
}

TEST_F(RecordTest, EventsBeforeInitAreBufferedWithinTheirCap) {
    for (int i = 0; i < 250; ++i) {
        TallyvaneTracker::Record("early", Value{{"index", i}});
    }
    TallyvaneTracker::SetCommonProperty("lost", 1);
    EXPECT_EQ(TallyvaneTracker::PendingCount(), 200);
    TallyvaneTracker::Record("session_start");
    EXPECT_EQ(TallyvaneTracker::PendingCount(), 201);
    bool durable = true;
    EXPECT_FALSE(TallyvaneTracker::AutoRecord("tick", 1, nullptr, durable));
    EXPECT_FALSE(durable);

    Start();
    Wait(1);
    std::vector<std::string> names = DeliveredNames();
    names.erase(std::remove(names.begin(), names.end(), "early"), names.end());
    // The session's start goes out alone at once; the buffered events follow the tracker's own.
    EXPECT_THAT(names, testing::ElementsAre("session_start", "first_open", "session_start", "app_focus_start",
                                            "sdk_preinit_events_dropped"));
    std::vector<int> indexes;
    for (const Value& record : Delivered()) {
        if (record.at("event_name") == "early") {
            indexes.push_back(record.at("index").get<int>());
        }
        EXPECT_FALSE(record.contains("lost"));
    }
    ASSERT_EQ(indexes.size(), 200);
    EXPECT_EQ(indexes.front(), 50);
    const Value dropped = DeliveredRecord("sdk_preinit_events_dropped");
    EXPECT_EQ(dropped.at("dropped_count"), 50);
    EXPECT_EQ(dropped.at("drop_reason"), "preinit_queue_cap");
}

TEST_F(RecordTest, InitNeedsBothArgumentsAndReservedKeysStayAsTheyAre) {
    log.Allow("Init failed");
    TallyvaneTracker::Init("", apiKey);
    EXPECT_FALSE(TallyvaneTracker::IsStarted());
    Start();
    EXPECT_TRUE(TallyvaneTracker::IsStarted());
    TallyvaneTracker::SetCommonProperty("sdk_ver", "9");
    TallyvaneTracker::SetCommonProperty("APPID", "other");
    TallyvaneTracker::Record("tap");
    Flush();
    const Value record = DeliveredRecord("tap");
    EXPECT_EQ(record.at("sdk_ver"), "1.1.0");
    EXPECT_EQ(record.at("appid"), "org.cluebloom.game");
}

TEST_F(RecordTest, AnOversizeRecordIsReportedInItsPlace) {
    Start();
    TallyvaneTracker::Record("huge", Value{{"pad", std::string(250000, 'x')}});
    Flush();
    Flush();
    EXPECT_TRUE(DeliveredRecord("huge").is_null());
    const Value oversize = DeliveredRecord("sdk_event_oversize");
    EXPECT_EQ(oversize.at("original_event_name"), "huge");
    EXPECT_GT(oversize.at("original_bytes").get<int>(), 250000);
    EXPECT_EQ(DeliveredRecord("sdk_events_dropped").at("drop_reason"), "payload_too_large");
}

TEST_F(RecordTest, TimingCountsFromTheLastStartEventOfTheRun) {
    Start();
    TallyvaneTracker::Record("level_start");
    Wait(1.5);
    TallyvaneTracker::RecordWithTiming("level_end", Value::object(), "", "level_start");
    TallyvaneTracker::RecordWithTiming("level_end", Value::object(), "since_shop", "shop_open");
    Flush();
    std::vector<Value> ends;
    for (const Value& record : Delivered()) {
        if (record.at("event_name") == "level_end") {
            ends.push_back(record);
        }
    }
    ASSERT_EQ(ends.size(), 2);
    EXPECT_NEAR(ends[0].at("duration_ms").get<double>(), 1500, 20);
    EXPECT_EQ(ends[1].at("since_shop"), 0);
}

TEST_F(RecordTest, ComingBackAfterHalfAnHourStartsANewSession) {
    Start();
    Flush();
    server.TakeRequests();
    const auto leaveFor = [this](double seconds) {
        world->SetPaused(true);
        world->SetFocused(false);
        world->Step(seconds);
        world->SetFocused(true);
        world->SetPaused(false);
        Step(2);
    };
    leaveFor(10 * 60);
    leaveFor(31 * 60);
    Flush();

    // The time away is no time for the flush that each pause starts: it is not taken for stuck, and sends once.
    std::vector<std::string> events;
    for (const Value& record : Delivered()) {
        events.push_back(
            fmt::format("{} {}", record.at("event_name").get<std::string>(), record.at("session_number").get<int>()));
    }
    EXPECT_THAT(events, testing::ElementsAre("app_focus_end 1", "app_focus_start 1", "app_focus_end 1",
                                             "session_start 2", "app_focus_start 2"));
    EXPECT_EQ(DeliveredRecord("app_focus_end").at("app_focus_end_reason"), "AppLostFocus");
    EXPECT_FALSE(log.Has("[Tallyvane] Flush stuck"));
}

TEST_F(RecordTest, AStartOutOfFocusRecordsTheFocusStartOnlyWhenTheWindowComesToTheFront) {
    world->SetFocused(false);
    Start();
    EXPECT_THAT(StoredNames(), testing::ElementsAre("session_start", "first_open"));
    world->SetFocused(true);
    Flush();
    const std::vector<std::string> names = DeliveredNames();
    EXPECT_EQ(std::ranges::count(names, "app_focus_start"), 1);
    EXPECT_EQ(names.back(), "app_focus_start");
    EXPECT_EQ(DeliveredRecord("app_focus_start").at("session_number"), 1);
}

TEST_F(RecordTest, ACrashOnAnotherThreadStoresItsRecordThereAndFlushesOnTheMainOne) {
    Start();
    Flush();
    server.TakeRequests();
    auto* autoTracker = engine::FindObject("TallyvaneAutoTracker")->GetComponent<TallyvaneAutoTracker>();
    std::thread crashing([autoTracker] { autoTracker->OnUnhandledException("boom"); });
    crashing.join();
    EXPECT_THAT(StoredNames(), testing::ElementsAre("app_focus_end"));
    EXPECT_TRUE(server.requests().empty());
    Step(2);
    EXPECT_EQ(DeliveredRecord("app_focus_end").at("app_focus_end_reason"), "Crash");
    EXPECT_FALSE(SessionUtil::HasActiveSession());
    world->Quit();
}

TEST_F(RecordTest, RecordingFromASecondThreadDuringFlushesLosesNothing) {
    Start();
    std::atomic<bool> done = false;
    std::thread recorder([&done] {
        for (int i = 0; i < 2000; ++i) {
            TallyvaneTracker::Record("background", Value{{"index", i}});
        }
        done = true;
    });
    while (!done) {
        TallyvaneTracker::FlushNow();
        Step();
    }
    recorder.join();
    for (int i = 0; i < 5; ++i) {
        Flush();
    }
    EXPECT_EQ(std::ranges::count(DeliveredNames(), "background"), 2000);
}

}  // namespace
}  // namespace tracker
