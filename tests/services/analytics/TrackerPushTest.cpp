// A played level, as the event tracker's ingest server sees it.
#include <nlohmann/json.hpp>

#include "support/GameTest.h"
#include "support/TlsServer.h"

namespace game {
namespace {

using Json = nlohmann::json;

class TrackerPushTest : public test::GameTest {
protected:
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
        for (Json& record : Pushed()) {
            if (record.at("event_name") == name) {
                found.push_back(std::move(record));
            }
        }
        return found;
    }

    test::TlsServer server;
};

TEST_F(TrackerPushTest, APlayedLevelArrivesAsLoadingLevelResourceAndAdEvents) {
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
    for (const char* field : {"ad_format", "ad_platform", "ad_network", "position", "is_load", "load_time"}) {
        EXPECT_TRUE(requests[0].contains(field)) << field;
    }
    for (const Json& record : Pushed()) {
        EXPECT_EQ(record.dump().find("secret-key"), std::string::npos);
    }
}

TEST_F(TrackerPushTest, ALevelLeftForAQuarterOfAnHourEndsAsExitGame) {
    Play(R"(
        start 4
        wait 2
        background 960
        wait 12
    )");
    const std::vector<Json> ends = Named("level_end");
    ASSERT_EQ(ends.size(), 1U);
    EXPECT_EQ(ends[0].at("level_result"), "exitgame");
    EXPECT_EQ(ends[0].at("level"), 3);
}

}  // namespace
}  // namespace game
