/*
 * Checks how the recorder counts plays and losses, reports levels that were left unfinished, and
 * holds events back until analytics is ready. The tests decide the moment of readiness by setting
 * a flag on QP_LogFirebase, let simulated time pass by stepping the world, and read the results
 * from the log and the preferences. An exit from an earlier run is imitated by saving a
 * PendingExitGame before the recorder is launched.
 */
#include "engine/assets/Preferences.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/TrackerSettings.h"
#include "services/analytics/FirebaseEventParameter.h"
#include "services/analytics/QP_LogFirebase.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using engine::Prefs;
using namespace std::chrono_literals;

class FirebaseEventParameterTest : public test::WorldTest {
protected:
    /// The start-up component stays off, so that the test decides when analytics is ready.
    FirebaseEventParameter& Launch(const std::string& apiKey = "secret-key") {
        // An empty apiKey means that nothing is recorded, which the counter test uses. The default
        // key and the tenant in the address are the texts that must not turn up in the log.
        PerWorld<platform::TrackerSettings>() = {"https://localhost:1/push?h=tenant", apiKey, ""};
        Make(R"({"components": [{"type": "QP_LogFirebase", "enabled": false}, {"type": "FirebaseEventParameter"}]})");
        Step();
        return *FirebaseEventParameter::Current();
    }

    static void BecomeReady() { QP_LogFirebase::Instance()->firebaseInitialized = true; }

    static void SaveAbandonedLevel(std::chrono::minutes ago) {
        // The level starts one minute before it is left, so an exit 20 minutes ago belongs to a
        // level begun 21 minutes ago.
        const LocalTicks left = LocalNow() - ago;
        PendingExitGame{{.level = 7, .playType = "next", .playIndex = 2, .loseIndex = 1, .startTime = left - 1min},
                        left}
            .Save();
    }

    // Steps the world while it is paused, so the recorder sees a leave, the time away and a
    // return. Step takes seconds, hence the factor 60.
    void StayAway(double minutes) {
        world->SetPaused(true);
        world->Step(minutes * 60);
        world->SetPaused(false);
    }
};

TEST_F(FirebaseEventParameterTest, CountersAdvanceAlsoWhileNothingIsRecorded) {
    Prefs().SetInt("CurrentLevel", 4);
    Prefs().SetInt("track_playIndex_4", 2);
    Prefs().SetInt("track_loseIndex_4", 2);
    FirebaseEventParameter& recorder = Launch("");
    BecomeReady();

    // Starting raises the play index of level 4 from 2 to 3 and leaves its lose index at 2.
    recorder.StartLevel();
    recorder.EndLevel("lose");
    EXPECT_TRUE(log.Has("StartLevel — level=4 play_type=home play_index=3 lose_index=2"));
    EXPECT_EQ(Prefs().GetInt("track_loseIndex_4"), 2);

    // The win sets the lose index back to 0 and makes the streak 1. The recorder still logs the
    // end itself, but no level event is recorded.
    recorder.EndLevel("win");
    EXPECT_TRUE(log.Has("EndLevel Record — isServerSidePush=false"));
    EXPECT_FALSE(log.Has("Record level_"));
    // Reading after a restart shows that the counters were stored and not just held in memory.
    Restart();
    EXPECT_EQ(Prefs().GetInt("track_playIndex_4"), 3);
    EXPECT_EQ(Prefs().GetInt("track_loseIndex_4"), 0);
    EXPECT_EQ(Prefs().GetInt("win_streak"), 1);
}

TEST_F(FirebaseEventParameterTest, FifteenMinutesAwayEndTheLevel) {
    FirebaseEventParameter& recorder = Launch();
    BecomeReady();
    // No level has started yet, so even 20 minutes away give up nothing.
    StayAway(20);
    recorder.StartLevel();
    StayAway(14);
    EXPECT_FALSE(log.Has("Record level_end"));
    // A return within the limit must leave no saved exit, or the next start could report a level
    // that was still being played.
    EXPECT_FALSE(PendingExitGame::IsSaved());

    // Exactly 15 minutes is enough. The duration runs from the start of the level and covers both
    // absences: 14 + 15 = 29 minutes, or 1740000 ms.
    StayAway(15);
    EXPECT_EQ(log.Count("Record level_end → level=0 result=exitgame play_type=home duration=1740000ms"), 1);
    EXPECT_FALSE(PendingExitGame::IsSaved());
}

TEST_F(FirebaseEventParameterTest, ALevelThatEndedIsNotGivenUpByLeavingTheScreenAfterIt) {
    constexpr std::string_view GivenUp = "Record level_end → level=0 result=exitgame";
    for (const char* result : {"win", "lose"}) {
        SCOPED_TRACE(result);
        Restart();
        // Lines from the pass before may still be in the log, so later counts are compared with
        // this one.
        const int givenUp = log.Count(GivenUp);
        FirebaseEventParameter& recorder = Launch();
        BecomeReady();
        recorder.StartLevel();
        recorder.EndLevel(result);

        // Away between levels for longer than the limit, as at a quit there with the next start much later.
        world->SetPaused(true);
        // Read during the absence, because a quit at this point would leave whatever is saved for
        // the next start to report.
        EXPECT_FALSE(PendingExitGame::IsSaved());
        world->Step(20 * 60);
        world->SetPaused(false);
        EXPECT_EQ(log.Count(GivenUp), givenUp);

        // The next level's try is given up as before, and as it is still being played, it can be given up again.
        recorder.StartLevel();
        StayAway(15);
        EXPECT_EQ(log.Count(GivenUp), givenUp + 1);
        StayAway(15);
        EXPECT_EQ(log.Count(GivenUp), givenUp + 2);
    }
}

TEST_F(FirebaseEventParameterTest, AnEarlierRunsLevelIsReportedThoughAnotherHasStartedMeanwhile) {
    SaveAbandonedLevel(20min);
    // The new level starts before analytics is ready, so the saved exit must keep its own values:
    // the report has to name level 7 and its indexes, not the level just started.
    Launch().StartLevel();
    BecomeReady();
    Wait(1);
    // The text ends inside the millisecond figure. 20 minutes away and 1 minute of play make 1260
    // s, and the last digits vary with the moment of the report.
    EXPECT_EQ(log.Count("[exitgame from prev session] → level=7 play_type=next duration=1260"), 1);
    EXPECT_TRUE(log.Has("ms play_index=2 lose_index=1"));
}

TEST_F(FirebaseEventParameterTest, ARecentUnreadableOrUnsendableExitIsForgotten) {
    // Four ways in which a saved exit is dropped: 5 minutes is below the limit of 15, either of
    // the two tick entries cannot be read, or analytics does not become ready in time.
    const struct {
        std::chrono::minutes ago;
        const char* spoiledKey;
        const char* logged;
    } cases[] = {{5min, "", "Within threshold"},
                 {20min, "background_time_ticks", "bgTicks=0, clearing"},
                 {20min, "exitgame_start_ticks", "bgTicks=0, clearing"},
                 {20min, "", "firebaseInitialized=false after 10s wait"}};
    for (const auto& [ago, spoiledKey, logged] : cases) {
        SCOPED_TRACE(logged);
        Restart();
        SaveAbandonedLevel(ago);
        // "12x" is not a whole number. Spoiling either tick entry makes the recorder read
        // bgTicks=0 and clear the record.
        Prefs().SetString(spoiledKey, "12x");
        const int before = log.Count(logged);
        Launch();
        // Outlasts the recorder's wait of 10 s. BecomeReady is not called, so the last case runs
        // into that limit.
        Wait(11);
        EXPECT_EQ(log.Count(logged), before + 1);
        EXPECT_FALSE(Prefs().HasKey("pending_exitgame") || Prefs().HasKey("exitgame_start_ticks"));
    }
    EXPECT_FALSE(log.Has("Record level_end"));
}

TEST_F(FirebaseEventParameterTest, OnlyTheLatestEarlyLoadingStartIsKept) {
    FirebaseEventParameter& recorder = Launch();
    // There is room for one waiting start, so level_play replaces app_open.
    recorder.StartLoading("app_open");
    recorder.StartLoading("level_play");
    // Analytics is not ready, so this flush must send nothing and keep the waiting start. The next
    // one sends it, and the one after finds nothing left, which makes one log line for three
    // calls.
    recorder.FlushPendingLoadingStart();
    BecomeReady();
    recorder.FlushPendingLoadingStart();
    recorder.FlushPendingLoadingStart();
    EXPECT_EQ(log.Count("flushing placement="), 1);
    EXPECT_TRUE(log.Has("flushing placement=level_play"));
}

TEST_F(FirebaseEventParameterTest, TheAdvertisingIdIsFetchedOnceAndNoSecretIsLogged) {
    struct Service : platform::Attribution {
        // Answers within the call, so the id is known before StartInitTallyvane returns.
        void RequestDeviceId(std::function<void(const std::string&)> answer) override { answer("device-1"); }
        void TrackAdRevenue(const platform::AttributionAdRevenue& /*record*/) override {}
    };
    world->Provide<platform::Attribution>(std::make_shared<Service>());
    Launch().StartInitTallyvane();
    Prefs().Save();
    Restart();
    // The test provides no Attribution service after the restart, so the id has to come from the
    // preferences.
    Launch();
    EXPECT_TRUE(log.Has("AdjustGAID (cached): device-1"));
    EXPECT_TRUE(log.Has("Init TALLYVANE [ANDROID]"));
    EXPECT_FALSE(log.Has("secret-key") || log.Has("tenant"));
}

TEST(AdPlatform, FollowsWordsAnywhereInTheNetworksName) {
    // The words need no boundary around them: cliMAXads maps to Applovin_Max because of the MAX
    // inside it. A network that matches no word, such as House, falls back to Admob.
    for (const auto& [network, platform] : {std::pair{"", "Admob"},
                                            {"AppLovin", "Applovin_Max"},
                                            {"cliMAXads", "Applovin_Max"},
                                            {"ironSource", "IronSource"},
                                            {"House", "Admob"}}) {
        EXPECT_EQ(FirebaseEventParameter::GetAdPlatform(network), platform) << network;
    }
}

}  // namespace
}  // namespace game
