/*
 * Drives the ad wrappers in two settings. The first group plays the whole game with house ads,
 * steers how they load and show, and reads the results from the callbacks and the log. The second
 * needs no ads: it steps a bare world's clock to test the rules that decide when an interstitial
 * is due and how days since the install are counted. A last test checks how event names are
 * cleaned.
 */
#include "engine/assets/Preferences.h"
#include "engine/scene/Input.h"
#include "platform/ads/MediationSdk.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdTest.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsManager.h"
#include "services/ads/InterWinLevelTracker.h"
#include "services/ads/NativeInterstitial.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/project/KeepObject.h"
#include "support/WorldTest.h"

namespace game {
namespace {

using platform::AdFormat;
using platform::Outcome;
using testing::ElementsAre;

using AdWrappers = test::AdTest;

TEST_F(AdWrappers, AReplacedRewardedRequestIsAnsweredFalse) {
    // Settings made on the phone before Start already hold for the first loads; later changes go
    // through House, which reaches the running ads.
    phone.settings.ads[AdFormat::Rewarded].load = Outcome::Fails;
    Start();
    Play("wait 30");  // Past the retries, so that the first request has to wait for a load.
    House(AdFormat::Rewarded).load = Outcome::Succeeds;
    std::vector<bool> first;
    QP_Max::Instance().ShowRewardedAd([&first](bool earned) { first.push_back(earned); });
    // The second request replaces the waiting one, which must hear false at once or at the latest
    // by the end, while the ad that loads then pays the second caller.
    QP_Max::Instance().ShowRewardedAd(Caller());
    Play("until visible @AdClose 4\nwait 5.2\ntap @AdClose\nwait 5");
    EXPECT_THAT(first, ElementsAre(false));
    EXPECT_THAT(answers, ElementsAre(true));
}

TEST_F(AdWrappers, TheWaterfallRestsAfterThreeRetriesUntilItIsAskedAgain) {
    phone.settings.ads[AdFormat::Interstitial].load = Outcome::Fails;
    Start();
    Play("wait 40");
    // The first round and three retries make 4 rounds of 3 tiers, 12 loads in all. Any further
    // retry within the 40 seconds would raise the count.
    EXPECT_EQ(log.Count("[Inter] Loading tier"), 4 * 3);
    EXPECT_EQ(log.Count("[Inter] All tiers failed. Retry #3 in 8s"), 1);
    // After the last failure the next load starts from the top tier again.
    EXPECT_EQ(QP_Max::Instance().GetInterAdUnitId(), "house-interstitial-main");

    House(AdFormat::Interstitial).load = Outcome::Succeeds;
    // No ad is ready, so this request is refused at once, but it also wakes the resting waterfall,
    // which now loads its main tier.
    QP_Max::Instance().ShowInterstitial(Caller(), TypeAdsInter::Inter);
    EXPECT_THAT(answers, ElementsAre(false));
    Play("until log \"[Inter] Loaded successfully — tier: MAIN\" 1");
}

TEST_F(AdWrappers, TheResumeInterstitialReportsThatItWasNotShown) {
    Start();
    Remote().IsInterResume = true;
    // The close starts a cycle that never fills, and the SDK then holds an ad that the cycle has not asked for.
    QP_Max::Instance().ShowInterstitial({}, TypeAdsInter::Inter);
    House(AdFormat::Interstitial).load = Outcome::Silent;
    Play("until visible @AdClose 1\ntap @AdClose\nwait 0.1");
    House(AdFormat::Interstitial).load = Outcome::Succeeds;
    platform::MediationSdk::Current().interstitial().Load(QP_Max::DefaultInterAdUnitIdMain);
    // Coming back from the background is what asks for the resume ad. The SDK could show one here,
    // yet the wrapper has to report that it did not.
    Play("wait 0.2\nbackground 10\nwait 0.1");
    EXPECT_EQ(log.Count("[ResumeAd] Done: shown=False"), 1);
}

TEST_F(AdWrappers, AnAppOpenAdExpiresAfterFourHours) {
    Start();
    // Four hours are 4 * 60 * 60 = 14400 seconds, and time in the background counts towards them.
    // The first request then finds the ad too old and gets false; half a second later a fresh one
    // is there for the second.
    Play("background 14400");
    QP_Interface::Instance().ShowAppOpenAd(Caller());
    Play("wait 0.5");
    QP_Interface::Instance().ShowAppOpenAd(Caller());
    Play("until visible @AdClose 1\ntap @AdClose\nwait 0.1");
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdWrappers, OnlyAFiniteAmountIsANativeAdsRevenue) {
    Start();
    NativeInterstitial& ad = *KeepObject::Instance()->listNativeInter.front();
    // A message is an amount and a currency with one bar between them. These lack the bar, have a
    // part too many, or have an amount that is empty, no number or not finite; 1e999 is too large
    // for a double.
    for (const char* message : {"1500", "1|USD|x", "|USD", "many|USD", "nan|USD", "inf|USD", "1e999|USD"}) {
        ad.OnAdPaidEvent(message);
        EXPECT_EQ(log.Count(std::string("malformed message: ") + message), 1) << message;
    }
    EXPECT_EQ(log.Count("TrackAdRevenue native ads"), 0);
    // The amount is in millionths of the currency: 150000 / 1000000 = 0.15.
    ad.OnAdPaidEvent("150000|USD");
    EXPECT_EQ(log.Count("TrackAdRevenue native ads 0.15"), 1);
}

TEST_F(AdWrappers, TheCollapsibleBannerStartsWithTheGameFoldedAndLoadsTheNextOnceMinimised) {
    Start();
    EXPECT_EQ(log.Count("Tải xong quảng cáo collap"), 1);
    Play("expect visible @AdExpand\nexpect hidden @AdMinimize\ntap @AdExpand\nexpect visible @AdMinimize");
    // Minimising folds the banner and brings the second load, so both the loads and the payments
    // stand at two afterwards.
    Play("tap @AdMinimize\nwait 1\nexpect visible @AdExpand\nexpect hidden @AdMinimize");
    EXPECT_EQ(log.Count("Tải xong quảng cáo collap"), 2);
    EXPECT_EQ(log.Count("OnAdPaidEvent NativeCollap"), 2);
}

TEST_F(AdWrappers, AFailingCollapsibleBannerTriesThreeTimesMoreAndThenRests) {
    phone.settings.ads[AdFormat::NativeCollapse].load = Outcome::Fails;
    Start();
    Play("wait 60");
    // The first attempt and three more make 4, and the rest of the minute must add none.
    EXPECT_EQ(log.Count("Không tải được quảng cáo collap"), 4);
    Play("expect hidden @AdExpand");
}

TEST_F(AdWrappers, AFullScreenAdTakesTheFingerFromTheLevel) {
    Start();
    // The finger goes down before the ad and stays down, so the ad has to end a touch that is
    // already under way.
    Play("down 0,2");
    ASSERT_TRUE(engine::TheInput().IsHeld());
    KeepObject::Instance()->ShowNativeFull(nullptr);
    Play("until visible @AdClose 1\nwait 0.1");
    EXPECT_FALSE(engine::TheInput().touch());
    // A new touch while the ad is up must not reach the level either; after the close, the next
    // one does.
    Play("up\ndown 0,2");
    EXPECT_FALSE(engine::TheInput().touch());
    Play("up\ntap @AdClose\ndown 0,2");
    EXPECT_TRUE(engine::TheInput().IsHeld());
}

class AdPacing : public test::WorldTest {
protected:
    static ConfigData& Remote() { return RemoteConfig::Instance().allConfigData; }

    /// A request at `Lose` has no ad, so only the timers can refuse it.
    static bool LetsInterThrough() {
        bool passed = false;
        // The callback writes to a local variable, so the answer has to come before CheckShowInter
        // returns. No answer counts as a refusal.
        AdsConfig::Instance().CheckShowInter([&passed](bool result) { passed = result; }, LocationRemoteInter::Lose);
        return passed;
    }
};

// Before Init, requests pass back to back. After it, one passes and the next has to wait: 29
// seconds are too few, 5 more at time scale 0 add nothing, and 1.1 at normal speed bring the game
// time to 30.1, which is enough.
TEST_F(AdPacing, TheIntervalCountsGameTimeAndOnlyAfterTheFirstFetch) {
    EXPECT_TRUE(LetsInterThrough());
    EXPECT_TRUE(LetsInterThrough());
    AdsConfig::Instance().Init();
    EXPECT_TRUE(LetsInterThrough());
    Wait(29);
    Time().timeScale = 0;
    Wait(5);
    EXPECT_FALSE(LetsInterThrough());
    Time().timeScale = 1;
    Wait(1.1);
    EXPECT_TRUE(LetsInterThrough());
}

TEST_F(AdPacing, AStopwatchAtRestCountsOnToARaisedLimitButNotFromAReset) {
    AdsConfig::Instance().Init();
    // The stopwatch had already reached the old limit, so only the added 5 seconds are missing: 4
    // are refused and 5.1 pass.
    Remote().TimeIndexInterReward += 5;
    Wait(4);
    EXPECT_FALSE(LetsInterThrough());
    Wait(1.1);
    EXPECT_TRUE(LetsInterThrough());

    Wait(31);
    AdsConfig::Instance().ResetInterTimer();
    // After a reset the same 31 seconds of waiting do not help; only ForceReadyInter makes an ad
    // due again.
    Wait(31);
    EXPECT_FALSE(LetsInterThrough());
    AdsConfig::Instance().ForceReadyInter();
    EXPECT_TRUE(LetsInterThrough());
}

TEST_F(AdPacing, WinsAreCountedAndASlowLevelMattersOnlyInTheLateRange) {
    Remote().IsInterWinByLevel = true;
    // Stepping the world between the start and the win sets how long the level took.
    const auto win = [this](int index, double seconds) {
        InterWinLevelTracker::OnLevelStart();
        world->Step(seconds);
        return InterWinLevelTracker::ShouldShowInterOnWin(index);
    };
    // Forty seconds at index 20 do not make an ad due, whereas at 21 the same time is enough right
    // after a confirmation. An ad due by the number of wins stays due on later levels, but one due
    // by a slow level does not carry over to the quick win that follows.
    EXPECT_FALSE(win(20, 40));
    EXPECT_FALSE(win(21, 12));
    EXPECT_TRUE(win(21, 12));
    EXPECT_TRUE(win(5, 1)) << "it stays due until an ad is confirmed";
    InterWinLevelTracker::ConfirmInterShown();
    EXPECT_TRUE(win(21, 40));
    EXPECT_FALSE(win(5, 1));
}

TEST_F(AdPacing, TheDaysSinceTheInstallAreCountedAcrossYears) {
    constexpr double day = 24 * 60 * 60;
    auto& manager = engine::CreateObject("AdsManager").AddComponent<AdsManager>();
    world->Step(day * 290);  // To Christmas.
    ASSERT_TRUE(manager.IsAdvertyAllowed());
    const int installDay = engine::Prefs().GetInt("InstallDay");

    // Ten days after Christmas lie in the next year, where a count of days within the year has
    // started over.
    world->Step(day * 10);
    EXPECT_EQ(manager.DaysSinceInstall(), 10);
    engine::Prefs().DeleteKey("InstallYear");
    EXPECT_TRUE(manager.IsAdvertyAllowed()) << "a save without the year";
    // The total is 10 + 365 = 375, so filling in the missing year must not move the install date.
    world->Step(day * 365);
    EXPECT_EQ(manager.DaysSinceInstall(), 375);
    EXPECT_EQ(engine::Prefs().GetInt("InstallDay"), installDay);
}

TEST(AdEventName, LosesPunctuationAndIsCutToFortyCharacters) {
    // Dots, commas and round brackets vanish, while spaces, slashes, square brackets and the signs
    // $ and # become underscores. Thus 1.2.3 gives 123 and the closing ]$# gives three
    // underscores.
    EXPECT_EQ(ActionHelper::SanitizeEventName("Ver_1.2.3_(a,b) c/d[e]$#"), "Ver_123_ab_c_d_e___");
    // The cut comes after the cleaning: cutting first would leave 37 letters behind the three
    // dots.
    EXPECT_EQ(ActionHelper::SanitizeEventName("..." + std::string(60, 'x')), std::string(40, 'x'));
}

}  // namespace
}  // namespace game
