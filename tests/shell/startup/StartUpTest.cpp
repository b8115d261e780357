/*
 * Launches the game on a simulated phone and follows it from the title screen to a playable level.
 * The tests starve or silence one stage at a time, such as the network, remote configuration,
 * consent, ads or the main scene, and measure how long start-up waits before it goes on. Log lines
 * mark when a stage begins and ends, and the loading bar shows how far it has come. Preferences
 * and remote values have to be set before the launch that is to read them.
 */
#include "core/levels/LevelManager.h"
#include "core/save/VariableSystem.h"
#include "engine/scene/Hierarchy.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "platform/device/JavaBridge.h"
#include "services/ads/NativeInterstitial.h"
#include "services/ads/QP_Max.h"
#include "services/consent/QP_Ads.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"
#include "shell/startup/PanelLoadingStartGame.h"
#include "support/GameTest.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::HasSubstr;

constexpr double Slack = 0.06;  // A few frames.

class StartUpTest : public test::GameTest {
protected:
    /// A player who is at level 3 and will not be asked for consent.
    void SetUp() override { Play("pref StoryProgress 3\npref CurrentLevel 2\npref CanShowCMPKey 0"); }

    // `lines` run before the launch, so what they set is in place when start-up begins. In a
    // sequence 1 is Native, 2 Inter and 3 Aoa.
    void LaunchWithSlots(std::string_view sequence, std::string_view lines = "") {
        Play(fmt::format("remote SplashAdSequence \"{}\"\n{}\nlaunch", sequence, lines));
    }

    /// The game time at which the text is next logged.
    double TimeOf(std::string_view text) {
        // Earlier runs may have logged the same text, so only a count above the present one ends
        // the wait. If it does not come within 40 seconds, the test is marked as failed but goes
        // on.
        const int before = log.Count(text);
        EXPECT_TRUE(StepUntil([&] { return log.Count(text) > before; }, 40)) << text;
        return Time().time();
    }

    // The second text is counted anew once the first has been seen, so it must be logged in a
    // later frame than the first.
    double SecondsBetween(std::string_view first, std::string_view second) {
        const double start = TimeOf(first);
        return TimeOf(second) - start;
    }

    // The fill runs from 0 to 1.
    static float Bar() { return engine::FindObject("LoadingBar")->GetComponent<engine::UiImage>()->fillAmount; }
    static std::string TextOf(std::string_view name) {
        return engine::FindObject(name)->GetComponent<engine::UiText>()->text;
    }

    /// Puts in a native-ad library that has `ads` ads ready and notes the bar at each show. None closes by itself.
    NativeInterstitial& ProvideNatives(std::size_t ads) {
        const platform::JavaRef library = platform::MakeJavaObject("NativeFullScreen");
        library->Define("setupNativeKey", [](const platform::JavaRef&, const std::string&) {})
            .Define("loadNativeFull", [](const std::string&) {})
            .Define("setControlParams", [](bool, bool, bool, const std::string&) {})
            .Define("setCloseButtonSize", [](const std::string&) {})
            .Define("isNativeFullLoaded", [this, ads] { return nativesShownAt.size() < ads; })
            .Define("showNativeFull", [this](const std::string&) { nativesShownAt.push_back(Bar()); });
        platform::JavaBridge::Current()
            .DefineClass("com.velmora.sorrelkit.nativead.KilnNativeFullScreen")
            .Define(platform::JavaBridge::Constructor, [library] { return platform::JavaRef(library); });  // Each time.
        NativeInterstitial& native = *KeepObject::Instance()->listNativeInter.front();
        // With a single instance in the list, the test knows whose events it has to raise to close
        // an ad or fail a load.
        KeepObject::Instance()->listNativeInter = {native};
        native.Init({});
        return native;
    }

    std::vector<float> nativesShownAt;
};

TEST_F(StartUpTest, WithConsentStoredTheKeysTakeTouchesWithinThreeSeconds) {
    // The first run gives and stores the consent; only the second launch, on default settings, is
    // held to the three seconds.
    Play("pref CanShowCMPKey 1\nstart 3\nquit");
    phone.settings = {};
    Play("launch\nuntil visible @CheckButton 3\nexpect hidden @TitleScreen\nexpect level 3");
}

TEST_F(StartUpTest, RecordsTheFirstOpenOnceAndCountsOnlyCompletedStarts) {
    // Quitting after half a second leaves the first open recorded, while the start has not been
    // completed and is not counted.
    Play("launch\nwait 0.5\nexpect pref IsFirstOpen 1\nquit");
    EXPECT_FALSE(phone.preferences().HasKey("CountShowAOA"));
    const std::string firstOpen = phone.preferences().GetString("ControlGameplay");
    EXPECT_THAT(firstOpen, HasSubstr("2026-03-1"));

    // Well over an hour passes between the launches, so a first-open record that was written again
    // could be told from the old one.
    Play("wait 5000\nlaunch\nuntil hidden @TitleScreen 3\nexpect pref CountShowAOA 1");
    EXPECT_EQ(phone.preferences().GetString("ControlGameplay"), firstOpen);
    EXPECT_TRUE(VariableSystem::CanShowInter());
    EXPECT_EQ(log.Count("logicIndex=2, physicalIndex=2"), 1);
}

TEST_F(StartUpTest, WaitsForTheNetworkAndGoesOnFromWhereTheBarStood) {
    Play("offline\nlaunch\nwait 0.02\nexpect visible @PopupNoInternet\nwait 30");
    EXPECT_EQ(Bar(), 0);

    // The network goes away again just after the consent step, when the bar has already left 0.
    Play("online\nuntil log \"Triggering CMP\" 2\noffline\nuntil visible @PopupNoInternet 0.55");
    const float held = Bar();
    Play("wait 30");
    EXPECT_EQ(Bar(), held);
    Play("online\nwait 0.05");
    EXPECT_GT(Bar(), held);

    Play("until visible @CheckButton 3\nexpect pref CountShowAOA 1");
    // Counts of one show that the consent and ad steps were not run again after the break. Nor did
    // 30 seconds offline count as a frozen bar, although one is released after 15.
    EXPECT_EQ(log.Count("Triggering CMP"), 1);
    EXPECT_EQ(log.Count("Triggering ad cycle"), 1);
    EXPECT_EQ(log.Count("Frozen"), 0);
}

TEST_F(StartUpTest, GivesTheRemoteConfigurationThreeSeconds) {
    // The file is no longer valid configuration, so start-up has to fall back on its own sequence,
    // "1,2,3", once its patience ends.
    Content().Write("config/remote.json", "no answer");
    Play("allow \"remote.json\"\nlaunch");
    EXPECT_NEAR(TimeOf("Non-VN sequence parsed from \"1,2,3\": Native, Inter, Aoa"), 3, Slack);
}

TEST_F(StartUpTest, GoesOnFifteenSecondsOfRealTimeAfterTheConsentServiceFallsSilent) {
    // The service may fall silent at either of two points: while consent is updated, or while its
    // form is awaited.
    for (const char* silent : {R"({"consent": {"update": "Silent"}})", R"({"consent": {"form": "Silent"}})"}) {
        // The settings start afresh each time, or the first silence would still be there in the
        // second turn.
        phone.settings.ads = {};
        engine::Read(engine::JsonNode::Parse(silent, "ads"), phone.settings.ads);
        Play("pref CanShowCMPKey 1\nlaunch");
        ASSERT_TRUE(StepUntil([&] { return log.Count("Triggering CMP") > 0; }, 10)) << silent;
        // Game time stands still during the consent step, so the limit is measured on the real
        // clock.
        const double asked = Time().realTime();
        Play("wait 14.8\nexpect visible @TitleScreen");  // The consent step has stopped game time.
        EXPECT_LT(Time().realTime() - asked, 15);
        Play("until visible @CheckButton 10\nexpect state Playing\nkill");
    }
}

TEST_F(StartUpTest, ReleasesAHeldBarAfterFifteenSecondsOfRealTimeWhileGameTimeStandsStill) {
    LaunchWithSlots("2");
    ASSERT_TRUE(StepUntil([&] { return log.Count("Showing slot: Inter") > 0; }, 10));
    Time().timeScale = 0;  // As a holder of the bar might leave it, which would also keep the slot's own limits.
    const double held = Time().realTime();
    // StepUntil counts frames and not game time, so it still runs out with the time scale at 0.
    ASSERT_TRUE(StepUntil([&] { return log.Count("Frozen 15s — force unblocking.") > 0; }, 20));
    EXPECT_NEAR(Time().realTime() - held, 15, Slack);
}

TEST_F(StartUpTest, ParsesOnlyWhatNamesASlot) {
    using enum PanelLoadingStartGame::SlotType;
    const auto parse = [](std::string_view raw) {
        std::vector<PanelLoadingStartGame::SlotType> slots;
        PanelLoadingStartGame::ParseAdSequenceInto(raw, slots);
        return slots;
    };
    LaunchWithSlots("0", "remote NumberNativeOpen 0");
    EXPECT_THAT(parse("3,1,1"), ElementsAre(Aoa, Native, Native));
    // Spaces are trimmed, and an entry that names no slot is skipped without ending the parse: x,
    // 4, 0, the empty one, -1 and 2.5 all drop out, leaving 2 and 3.
    EXPECT_THAT(parse(" 2 , x, 4,0 ,,-1, 2.5, 3"), ElementsAre(Inter, Aoa));
    EXPECT_THAT(parse(" "), ElementsAre());
    Play("wait 1");
    // By now the remote NumberNativeOpen of 0 is in force and natives are dropped; before the
    // wait, "3,1,1" still gave two.
    EXPECT_THAT(parse("1,1"), ElementsAre());
}

TEST_F(StartUpTest, LaunchesWalkThroughTheCycleWhetherOrNotAnAdComes) {
    // Each launch plays one slot and moves the saved index on, even when no ad comes. Here the Aoa
    // is skipped, then the Native and the Inter each run out after six seconds, and the index goes
    // 0, 1, 2 and back to 0.
    LaunchWithSlots("3,1,2");
    Play("until log \"Skipped (CountShowAOA=0 < ShowAOATurn=1)\" 3\nuntil hidden @TitleScreen 3\nquit\nlaunch");
    EXPECT_NEAR(SecondsBetween("Showing slot: Native", "Load failed or timeout"), 6, Slack);
    Play("until hidden @TitleScreen 3\nquit\nlaunch");
    EXPECT_NEAR(SecondsBetween("Showing slot: Inter", "Inter not ready after 6s"), 6, Slack);
    Play("kill\nexpect pref StartGameAdsSlotIndex 0");
}

TEST_F(StartUpTest, AnySavedIndexFallsWithinTheCycle) {
    // Over three slots 7 falls on index 1, the Inter, and 2 is saved for next time.
    LaunchWithSlots("1,2,3", "pref StartGameAdsSlotIndex 7");
    Play("until log \"Showing slot: Inter\" 3\nexpect pref StartGameAdsSlotIndex 2\nquit");
    // The remainder of -1 by 3 is -1 in C++, so it has to be brought up to 2, the Aoa; the index
    // saved next is 0.
    LaunchWithSlots("1,2,3", "pref StartGameAdsSlotIndex -1");
    Play("until log \"Showing slot: Aoa\" 3\nexpect pref StartGameAdsSlotIndex 0\nquit");
    // With no slots there is nothing to take a remainder by, and the saved index stays as it was.
    LaunchWithSlots("0", "pref StartGameAdsSlotIndex 7");
    Play("until hidden @TitleScreen 3\nexpect pref StartGameAdsSlotIndex 7");
}

TEST_F(StartUpTest, AVietnameseDeviceIgnoresTheSequence) {
    phone.settings.device.locale = "vi_VN.UTF-8";
    // The sequence asks for a native, so an Inter can come only from the override.
    LaunchWithSlots("1", "remote IsForceNotVietnam false");
    Play("until log \"Vietnam override: Inter + Aoa.\" 1\nuntil log \"Showing slot: Inter\" 3");
}

TEST_F(StartUpTest, ShowsANativeAtEachCheckpointAndGivesEachTenSeconds) {
    LaunchWithSlots("1");
    NativeInterstitial& native = ProvideNatives(3);
    ASSERT_TRUE(StepUntil([&] { return nativesShownAt.size() == 1; }));
    Play("wait 2");
    // The first ad is closed by the test. The second and third are left open, so each has to run
    // out its ten seconds, which is why the last wait allows 13.
    native.onAdClosed();
    ASSERT_TRUE(StepUntil([&] { return nativesShownAt.size() == 2; }, 1));
    const double shown = Time().time();
    EXPECT_NEAR(TimeOf("ShowNativeFull timeout") - shown, 10, Slack);
    Play("until hidden @TitleScreen 13");
    EXPECT_THAT(nativesShownAt, ElementsAre(FloatNear(0.5F, 0.011F), FloatNear(0.6F, 0.006F), FloatNear(0.7F, 0.006F)));
}

TEST_F(StartUpTest, AFailedNativeLoadEndsTheSequence) {
    LaunchWithSlots("1");
    NativeInterstitial& native = ProvideNatives(1);
    ASSERT_TRUE(StepUntil([&] { return nativesShownAt.size() == 1; }));
    native.onAdClosed();
    Play("wait 2");
    // The bar is held at the second checkpoint, as the one ad has been used up and no other is
    // ready.
    EXPECT_NEAR(Bar(), 0.6, 0.006);
    native.OnNativeLoadFailed.Raise();
    // The reported failure must end the slot almost at once instead of after the six seconds that
    // a silent load is given.
    Play("until log \"Load failed or timeout\" 0.05\nuntil hidden @TitleScreen 2");
}

TEST_F(StartUpTest, AnInterstitialThatNeverClosesGetsTenSeconds) {
    LaunchWithSlots("2");
    // Without this the interstitial does not become ready and its slot ends after six seconds,
    // before anything is shown.
    QP_Max::Instance().Init();
    const double shown = TimeOf("Inter ready after");
    phone.Wait(1);
    // The show limit is read on the game clock, which is set to its normal speed before the rest
    // is waited out.
    Time().timeScale = 1;
    EXPECT_NEAR(TimeOf("Inter show timeout — forcing done.") - shown, 10, Slack);
}

TEST_F(StartUpTest, AnAppOpenAdThatNeverClosesGetsFiveSeconds) {
    // One completed start is enough for ShowAOATurn=1; with a count of 0 the slot would be
    // skipped.
    LaunchWithSlots("3", "pref CountShowAOA 1");
    QP_Ads::Instance().InitAds();
    EXPECT_NEAR(SecondsBetween("Showing slot: Aoa", "Timeout waiting for AoA callback."), 5, Slack);
}

TEST_F(StartUpTest, GivesTheMainSceneTenSecondsAndStillWaitsForALevel) {
    // The scene is cut down to a StoryManager, so it loads but brings no level, and the signal
    // that the main scene is ready does not come.
    Content().Write("scenes/MainScene.scene.json",
                    R"({"objects": [{"name": "Story", "components": [{"type": "StoryManager"}]}]})");
    Play("launch");
    ASSERT_TRUE(StepUntil([] { return Bar() == 1; }));
    const double activated = Time().time();
    EXPECT_NEAR(TimeOf("_mainSceneReady timeout — forcing LoadScene.") - activated, 10, Slack);
    // Forcing the load does not count as a finished start: the title stays and CountShowAOA is not
    // written.
    Play("wait 5\nexpect visible @TitleScreen");
    EXPECT_FALSE(phone.preferences().HasKey("CountShowAOA"));
}

TEST_F(StartUpTest, SaysSoWhenTheFirstLevelCannotBeLoaded) {
    // An unclosed brace is not valid JSON, so the parse fails. Folder 003 belongs to the saved
    // level index 2, as folders count from one.
    Content().Write("levels/003/level.json", "{");
    Play(R"(allow "[LevelManager]"
            allow "levels/003/level.json"
            launch
            until visible @LoadingFailure 4
            expect hidden @LoadingText
            expect log "levels/003/level.json")");
    EXPECT_THAT(TextOf("LoadingFailure"), HasSubstr("Level 3 could not be loaded."));
    // The saved level is kept, so the next launch tries the same one again.
    Play("quit\nexpect pref CurrentLevel 2");
}

TEST_F(StartUpTest, SaysSoWhenTheMainSceneCannotBeLoaded) {
    Content().Write("scenes/MainScene.scene.json", "{");
    Play("allow \"MainScene.scene.json\"\nlaunch\nuntil visible @LoadingFailure 1");
}

TEST_F(StartUpTest, ALaterLevelThatCannotBeLoadedSaysSoInAToast) {
    Content().Write("levels/004/level.json", "{");
    Play("allow \"[LevelManager]\"\nallow \"levels/004/level.json\"\nstart 3");
    LevelManager::Instance()->GoToLevelNoLoading(3);
    // Index 3 is level 4. Its failed load leaves the saved index at 2, the level that was being
    // played.
    Play("until visible @Toast 1\nexpect pref CurrentLevel 2");
    EXPECT_EQ(TextOf("Toast"), "Level 4 could not be loaded.");
}

TEST_F(StartUpTest, PollingEndsOnlyWhenAPingIsAnswered) {
    for (const auto& [address, answers] : {std::pair{"127.0.0.1", true}, {"", false}}) {
        phone.settings.device.pingAddress = address;
        Play("launch");
        bool restored = false;
        auto& host = engine::CreateObject("Host").AddComponent<engine::Component>();
        // The start-up changes scenes while the routine polls, and an object bound to the old
        // scene would take the routine with it.
        host.object().KeepAcrossScenes();
        host.StartRoutine(PanelLoadingStartGame::IE_PollUntilInternet([&restored] { restored = true; }));
        // For the address that gives no answer, the expected result is that StepUntil runs out.
        EXPECT_EQ(StepUntil([&restored] { return restored; }), answers) << address;
        Play("kill");
    }
}

}  // namespace
}  // namespace game
