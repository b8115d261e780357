// A played level, as the event tracker's ingest server sees it.
#include <SQLiteCpp/Database.h>
#include <nlohmann/json.hpp>

#include "support/GameTest.h"
#include "support/TlsServer.h"

namespace game {
namespace {

using Json = nlohmann::json;

// Plays scripts on a phone whose tracker pushes to a local TLS server, then examines the records
// that arrived. Records are sent some time after they are made, so scripts that go on running end
// with a wait before the checks.
class TrackerPushTest : public test::GameTest {
protected:
    // The server member is already running when this body is entered, so its address and
    // certificate are known. Both have to be in the settings before Play starts the app.
    TrackerPushTest() {
        phone.settings.network.caFile = server.caFile().string();
        phone.settings.tracker = {server.Url("/push?h=tenant"), "secret-key", ""};
    }

    /// Every record pushed so far, in order.
    std::vector<Json> Pushed() {
        std::vector<Json> records;
        for (const test::ServedRequest& request : server.requests()) {
            EXPECT_EQ(request.method, "POST");
            EXPECT_EQ(request.target, "/push?h=tenant");
            EXPECT_EQ(request.headers.at("X-API-KEY"), "secret-key");
            // Each record is one line of JSON that ends with a newline. For a body of {} and {},
            // each with its newline, end is 2 and then 5, start moves from 0 to 3 to 6, and the
            // search then finds nothing more. Text after the last newline would not be read.
            std::size_t start = 0;
            for (std::size_t end = request.body.find('\n'); end != std::string::npos;
                 start = end + 1, end = request.body.find('\n', start)) {
                records.push_back(Json::parse(request.body.substr(start, end - start)));
            }
        }
        return records;
    }

    std::vector<Json> Named(const std::string& name) {
        std::vector<Json> found;
        // Pushed parses the requests anew on each call, so moving records out of its result
        // affects no other caller.
        for (Json& record : Pushed()) {
            if (record.at("event_name") == name) {
                found.push_back(std::move(record));
            }
        }
        return found;
    }

    /// The one level_end pushed, which the scripts below expect for the level at index 3, given up.
    Json GivenUpLevel() {
        const std::vector<Json> ends = Named("level_end");
        EXPECT_EQ(ends.size(), 1U);
        // EXPECT_EQ does not stop the function, so the empty case has to return before ends[0] is
        // touched. Callers get an empty object, on which value() yields its default.
        if (ends.empty()) {
            return Json::object();
        }
        EXPECT_EQ(ends[0].at("level_result"), "exitgame");
        EXPECT_EQ(ends[0].at("level"), 3);
        return ends[0];
    }

    test::TlsServer server;
};

TEST_F(TrackerPushTest, APlayedLevelArrivesAsLoadingLevelResourceAndAdEvents) {
    // Using the hint should spend one Hint and typing the answer should win the level. The last 12
    // s leave the tracker time to push.
    Play(R"(
        start 3
        tap @HintButton
        until visible @HintClose 5
        wait 1
        tap @HintClose
        wait 1
        type WARM
        tap @CheckButton
        until state Win
        wait 12
    )");
    std::vector<std::string> loaded;
    for (const Json& record : Named("loading_finish")) {
        loaded.push_back(record.at("placement"));
    }
    // Other placements may load as well, so only these two are required.
    EXPECT_THAT(loaded, testing::IsSupersetOf({"app_open", "level_play"}));

    // Levels count from 0 here; the next level has started by the time of the push.
    const std::vector<Json> starts = Named("level_start");
    ASSERT_GE(starts.size(), 1U);
    EXPECT_EQ(starts[0].at("level"), 2);
    const std::vector<Json> ends = Named("level_end");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].at("level"), 2);
    EXPECT_EQ(ends[0].at("level_result"), "win");

    const std::vector<Json> spent = Named("spend_resource");
    ASSERT_EQ(spent.size(), 1U);
    EXPECT_EQ(spent[0].at("resource_name"), "Hint");

    const std::vector<Json> requests = Named("ad_request");
    ASSERT_FALSE(requests.empty());
    // Values depend on the ad that was requested, so only the presence of the fields is checked.
    for (const char* field : {"ad_format", "ad_platform", "ad_network", "position", "is_load", "load_time"}) {
        EXPECT_TRUE(requests[0].contains(field)) << field;
    }
    // The key belongs in the request header, which Pushed checks, and must not be repeated inside
    // a record.
    for (const Json& record : Pushed()) {
        EXPECT_EQ(record.dump().find("secret-key"), std::string::npos);
    }
}

TEST_F(TrackerPushTest, ALevelLeftForAQuarterOfAnHourEndsAsExitGame) {
    // 960 s are 16 minutes: past the 15 after which a level is given up, but short of the half
    // hour that starts a new session.
    Play(R"(
        start 4
        wait 2
        background 960
        wait 12
    )");
    GivenUpLevel();
}

TEST_F(TrackerPushTest, QuittingMidLevelDeliversTheRunAndTheNextStartEndsTheLevelAsExitGame) {
    Play(R"(
        start 4
        wait 2
        quit
    )");
    // The run's last record reached the server before the app ended, and nothing of it waits for the next start. The
    // app quit in focus, and that time's end belongs to the session that the quit ends.
    const std::vector<Json> ends = Named("app_focus_end");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].at("app_focus_end_reason"), "AppQuitting");
    EXPECT_EQ(ends[0].at("session_id"), Named("session_start").at(0).at("session_id"));
    {
        // Opened read-only, so the check neither creates nor alters the store that the next launch
        // uses.
        SQLite::Database events((phone.dataFolder() / "tallyvane_events.db").string(), SQLite::OPEN_READONLY);
        EXPECT_EQ(events.execAndGet("SELECT COUNT(*) FROM tallyvane_events").getInt(), 0);
    }
    // Quitting alone does not end the level. The next launch does that, once it finds that the
    // level was left too long ago.
    EXPECT_TRUE(Named("level_end").empty());

    // 1200 s are 20 minutes, again past the limit of 15.
    Play(R"(
        wait 1200
        launch
        wait 12
    )");
    const Json given = GivenUpLevel();
    // The level was played in session 1 but is reported in session 2, the one that sends the
    // record. The default 0 turns a missing field into a failed expectation instead of an
    // exception.
    EXPECT_EQ(given.value("session_number", 0), 2);
    // The duration is in milliseconds and includes the time the app was not running. 1200 s is a
    // lower bound, as the play before the quit counts too.
    EXPECT_GE(given.value("time_duration", 0), 1200 * 1000);
}

TEST_F(TrackerPushTest, AWonLevelIsNotGivenUpByLeavingTheScreenAfterItOrQuittingThere) {
    // Leaves the won level in both ways, 16 minutes in the background and then a quit with 20
    // minutes until the next launch. Either is long enough to give up a level that still counted
    // as being played.
    Play(R"(
        start 3
        type WARM
        tap @CheckButton
        until state Win
        background 960
        wait 2
        quit
        wait 1200
        launch
        wait 12
    )");
    std::vector<std::string> results;
    for (const Json& record : Named("level_end")) {
        results.push_back(record.at("level_result"));
    }
    // Asks for exactly one level_end, so an additional exitgame fails the test as well.
    EXPECT_THAT(results, testing::ElementsAre("win"));
}

TEST_F(TrackerPushTest, HalfAnHourAwayMidLevelStartsANewSessionThatTheGivenUpLevelBelongsTo) {
    // 1860 s are 31 minutes, past both the limit for the level and the one for the session.
    Play(R"(
        start 4
        wait 2
        background 1860
        wait 12
    )");
    const Json given = GivenUpLevel();
    const std::vector<Json> starts = Named("session_start");
    ASSERT_EQ(starts.size(), 2U);
    const Json& newSession = starts[1];
    EXPECT_EQ(newSession.at("session_number"), 2);
    // The record of leaving closes the old session; the new one opens ahead of everything recorded on the return.
    const std::vector<Json> leaving = Named("app_focus_end");
    ASSERT_EQ(leaving.size(), 1U);
    EXPECT_EQ(leaving[0].at("session_number"), 1);
    EXPECT_LT(leaving[0].at("_ts"), newSession.at("_ts"));
    const std::vector<Json> returning = Named("app_focus_start");
    // The first app_focus_start comes from the launch and the second from the return, so
    // returning[1] is the one that must carry the new session.
    ASSERT_EQ(returning.size(), 2U);
    for (const Json& record : {returning[1], given}) {
        EXPECT_EQ(record.at("session_id"), newSession.at("session_id")) << record.at("event_name");
        EXPECT_EQ(record.at("session_number"), 2) << record.at("event_name");
        // Equal times are accepted, as the session and the records after it can be made in the
        // same instant.
        EXPECT_LE(newSession.at("_ts"), record.at("_ts")) << record.at("event_name");
    }
}

}  // namespace
}  // namespace game
