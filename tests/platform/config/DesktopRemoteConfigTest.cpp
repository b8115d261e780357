/*
 * Fetches and activates the desktop's remote configuration from a file or from a local TLS server,
 * then reads values through the typed getters. The tests cover which source wins, what survives a
 * bad answer and what being offline does.
 */
#include "platform/config/DesktopRemoteConfig.h"
#include "platform/device/Device.h"
#include "support/TlsServer.h"
#include "support/WorldTest.h"

namespace platform {
namespace {

class DesktopRemoteConfigTest : public test::WorldTest {
protected:
    // Activates even after a failed fetch, so the tests also see that activating then does not
    // wipe the earlier values.
    bool FetchAndActivate() {
        const RemoteTask fetching = service.Fetch();
        EXPECT_TRUE(StepUntil([&] { return fetching.IsDone(); }));
        service.Activate();
        return service.LastFetchSucceeded();
    }

    DesktopRemoteConfig& service = world->Provide<RemoteConfigService>(std::make_shared<DesktopRemoteConfig>());
};

// Here a is null in the file and falls back to its default 1, b takes the file's 2, and c takes
// the override, whose JSON string "3" still reads as an integer. The nested object comes back as
// compact JSON text and is no boolean.
TEST_F(DesktopRemoteConfigTest, OverridesBeatTheFileWhichBeatsTheDefaults) {
    service.SetDefaults({{"a", "1"}, {"b", "1"}, {"c", "1"}});
    content.Write("config/remote.json", R"({"a": null, "b": 2, "c": 2, "times": {"1": 5}})");
    service.settings.overrides["c"] = R"("3")";

    ASSERT_TRUE(FetchAndActivate());
    EXPECT_EQ(service.GetInteger("a"), 1);
    EXPECT_EQ(service.GetInteger("b"), 2);
    EXPECT_EQ(service.GetInteger("c"), 3);
    EXPECT_EQ(service.GetString("times"), R"({"1":5})");
    EXPECT_EQ(service.GetBool("times"), std::nullopt);
}

TEST_F(DesktopRemoteConfigTest, AFailedFetchKeepsTheServersLastAnswer) {
    test::TlsServer server([](const auto&) { return test::ServerAnswer{.body = R"({"a": true})"}; });
    server.Trust();
    service.settings.url = server.Url("/config");
    ASSERT_TRUE(FetchAndActivate());

    log.Allow("the remote configuration's answer");
    // The three answers fail in different ways: an error status with a valid body, JSON that is
    // not an object, and text that is not JSON at all.
    for (const test::ServerAnswer& answer :
         std::vector<test::ServerAnswer>{{.status = 500, .body = "{}"}, {.body = "[]"}, {.body = "<html>"}}) {
        server.SetHandler([answer](const auto&) { return answer; });
        EXPECT_FALSE(FetchAndActivate()) << answer.body;
        EXPECT_EQ(service.GetBool("a"), true);
    }
}

TEST_F(DesktopRemoteConfigTest, EvenTheFileIsOutOfReachWhileOffline) {
    Device::Current().OverrideReachability(Reachability::NotReachable);
    EXPECT_FALSE(FetchAndActivate());
    // An empty override ends the pretence, so the next fetch goes through.
    Device::Current().OverrideReachability(std::nullopt);
    EXPECT_TRUE(FetchAndActivate());
}

}  // namespace
}  // namespace platform
