/*
 * Feeds written answers to the remote configuration and checks what is converted, when a fetch is
 * repeated and how often readiness is announced. Fetch writes the answer file, asks for the values
 * and waits for them to be applied. The analytics object has to count as initialised, or the
 * request is skipped.
 */
#include "core/config/RemoteConfig.h"
#include "core/config/RemoteConfigReadySignal.h"
#include "core/levels/LevelSwapConfig.h"
#include "engine/scene/SceneLoader.h"
#include "services/analytics/QP_LogFirebase.h"
#include "support/WorldTest.h"

namespace game {
namespace {

class RemoteConfigTest : public test::WorldTest {
protected:
    RemoteConfigTest() {
        analytics.SetEnabled(false);
        analytics.inited = true;
        // Counts the announcements over the whole test, so that a second one after a retry would
        // show.
        RemoteConfigReadySignal::OnReady().Subscribe(config, [this] { ++readySignals; });
    }

    void Fetch(std::string_view answer) {
        content.Write("config/remote.json", answer);
        config.CheckRemoteConfigValues();
        Wait(0.5);
    }

    QP_LogFirebase& analytics = engine::CreateObject("Analytics").AddComponent<QP_LogFirebase>();
    RemoteConfig& config = RemoteConfig::Instance();
    const ConfigData& values = config.allConfigData;
    int readySignals = 0;
};

TEST_F(RemoteConfigTest, AppliesEachTypeAndKeepsWhatCannotBeConverted) {
    // 4294967297 is 2^32 + 1 and keeps its low 32 bits, which gives 1. "perhaps", 2.5 for a whole
    // number and "nan" are the three refusals counted below, and those fields keep their defaults.
    // The swap lists may come as a number or as text.
    Fetch(R"({"TimeIndexAoa": 4294967297, "IsOnAdverty": "perhaps", "ShowAOATurn": 2.5, "ThresholdJP": "nan",
              "IsStoryNew": true, "ThresholdUS": 0.5, "LevelSwapFrom": 5, "LevelSwapTo": "8"})");

    EXPECT_EQ(values.TimeIndexAoa, 1);
    EXPECT_TRUE(values.IsStoryNew);
    EXPECT_EQ(values.ThresholdUS, 0.5);
    // Swap lists count levels from 1 and Resolve counts from 0, so 5 to 8 reads as 4 to 7.
    EXPECT_EQ(LevelSwapConfig::Resolve(4), 7);
    EXPECT_EQ(readySignals, 1);

    EXPECT_TRUE(values.IsOnAdverty);
    EXPECT_EQ(values.ShowAOATurn, 1);
    EXPECT_EQ(values.ThresholdJP, 0.161);
    EXPECT_TRUE(log.Has("IsOnAdverty cannot be converted"));
    EXPECT_EQ(log.Count("cannot be converted"), 3);
    EXPECT_TRUE(log.Has("\nIsStoryNew: True\nThresholdGlobal: 0.035\n"));
}

TEST_F(RemoteConfigTest, FetchesOnceUntilARetryIsAllowed) {
    config.CheckRemoteConfigValues();
    Fetch(R"({"LevelShowInter": 7, "PosCta": "RIGHT"})");
    Fetch(R"({"LevelShowInter": 8})");
    EXPECT_EQ(log.Count("Start setvalue"), 1);

    config.ResetForRetry();
    Fetch(R"({"LevelShowInter": 9})");
    EXPECT_EQ(values.LevelShowInter, 9);
    // The last answer doesn't name PosCta, so the value applied before the retry must still be
    // there.
    EXPECT_EQ(values.PosCta, "RIGHT");
    EXPECT_TRUE(log.Has("Re-applied config after network recovery."));
    EXPECT_EQ(readySignals, 1);
}

TEST_F(RemoteConfigTest, ALaterCallMakesUpForASkippedOrFailedFetch) {
    analytics.inited = false;
    Fetch("{}");
    EXPECT_TRUE(log.Has("Firebase not ready, skip Remote Config."));
    analytics.inited = true;
    // An unfinished JSON text makes the fetch fail. It must leave isFetchDone false, as otherwise
    // the next call would not try again.
    Fetch("{");
    EXPECT_TRUE(log.Has("config/remote.json"));
    EXPECT_FALSE(config.isFetchDone);

    Fetch("{}");
    content.Write("scenes/Next.scene.json", R"({"objects": []})");
    PerWorld<engine::SceneLoader>().Load("Next");
    Step();
    // Instance() is asked anew after the scene change: the finished fetch has to outlast the scene
    // it was made in.
    EXPECT_TRUE(RemoteConfig::Instance().isFetchDone);
}

}  // namespace
}  // namespace game
