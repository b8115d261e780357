#pragma once

#include <thread>
#include <vector>

#include "core/config/RemoteConfig.h"
#include "platform/ads/house/HouseAds.h"
#include "services/ads/AdTypes.h"
#include "support/GameTest.h"

namespace test {

/// The shipped game in a level, with the house ads at the test's command.
class AdTest : public GameTest {
protected:
    /// Returns once every SDK has had the time to start and to load. Level folder 8 stands eighth in the order
    /// whatever levels are added after it, just past the first interstitial's level.
    void Start() { Play("start 8\nwait 11"); }

    static platform::FormatBehaviour& House(platform::AdFormat format) {
        return platform::HouseAds::Current().settings[format];
    }
    static game::ConfigData& Remote() { return game::RemoteConfig::Instance().allConfigData; }

    /// A callback that notes its answers, which must come on the main thread.
    game::AdCallback Caller() {
        return [this, mainThread = std::this_thread::get_id()](bool result) {
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answers.push_back(result);
        };
    }

    std::vector<bool> answers;
};

}  // namespace test
