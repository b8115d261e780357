// The whole game in one run, with ads on and the event tracker pushing to an ingest server of its own.
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "support/GameTest.h"
#include "support/TlsServer.h"

namespace app {
namespace {

using Json = nlohmann::json;

class WholeGameTest : public test::GameTest {
protected:
    WholeGameTest() {
        phone.settings.network.caFile = server.caFile().string();
        phone.settings.tracker = {server.Url("/push?h=tenant"), "secret-key", ""};
    }

    /// The levels, counted from 0, that the pushed records report as won.
    std::set<int> WonLevels() const {
        std::set<int> won;
        for (const test::ServedRequest& request : server.requests()) {
            std::size_t start = 0;
            for (std::size_t end = request.body.find('\n'); end != std::string::npos;
                 start = end + 1, end = request.body.find('\n', start)) {
                const Json record = Json::parse(request.body.substr(start, end - start));
                if (record.at("event_name") == "level_end" && record.at("level_result") == "win") {
                    won.insert(record.at("level").get<int>());
                }
            }
        }
        return won;
    }

    test::TlsServer server;
};

TEST_F(WholeGameTest, FromAFreshInstallThroughEveryLevelIntoTheLoop) {
    // The build writes the script from the level order.
    Play(fmt::format("include {}\nwait 15", (test::BuildFolder() / "tests/scripts/_whole-game.play").string()));
    // Every level of the shipped order was won and reported, and so was the first of the loop.
    std::ifstream order(test::SourceFolder() / "content/config/level-order.json");
    const auto levels = static_cast<int>(Json::parse(order).at("sortLevels").size());
    std::set<int> everyLevel;
    for (int level = 0; level <= levels; ++level) {
        everyLevel.insert(level);
    }
    EXPECT_EQ(WonLevels(), everyLevel);
}

}  // namespace
}  // namespace app
