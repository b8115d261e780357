// Whatever an ad does, who asked for it is answered at most once, within the time limit of a show, and the game goes
// on. Every answer of a service is taken once: what the game counts is what the ads did, however often they said it.
#include "core/save/VariableSystem.h"
#include "engine/scene/ComponentType.h"
#include "platform/ads/house/HouseConsent.h"
#include "platform/device/Device.h"
#include "platform/device/JavaBridge.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdTest.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

// Names the ways into the ad services that Ask maps to calls. Win and Lose go through
// ActionHelper, while Loading and Reward go straight to QP_Interface.
enum class Request { Win, Lose, Loading, AppOpen, Reward, Banner, Native, Consent };

// One row of the table: how the ads behave, who asks, what the player does and what has to come of
// it. Rows are filled in by position, so a new field belongs at the end or every row shifts. The
// steps are plain function pointers, which means their lambdas cannot capture anything.
struct Case {
    const char* name;
    Request request;
    const char* house;   ///< The "ads" section of the settings.
    const char* player;  ///< What follows the request, as playtest lines.
    // Empty means that the caller must hear nothing, as with banners, which take no callback. The
    // checks that the game is running again are then skipped too.
    std::optional<bool> answer;
    // Runs after the game has started and before the request, whereas the house settings are in
    // place before the start.
    void (*arrange)() = [] {};
    int watched = 0;               ///< Interstitials closed and rewards earned, as the saved count of watched ads.
    void (*afterwards)() = [] {};  ///< What the service does once the player is done.
};

constexpr const char* Nothing = "wait 0.1\nexpect hidden @AdClose";
// Taps as soon as the button appears. For a rewarded ad that is too early, so the answer is false.
constexpr const char* Closes = "until visible @AdClose 3\ntap @AdClose";
// Stays 5.2 seconds before closing, long enough to earn a reward. The longer wait for the button
// also covers ads that take 5 seconds to show.
constexpr const char* Watches = "until visible @AdClose 6\nwait 5.2\ntap @AdClose";
// For ads that never report their close. The 15 seconds leave room for the game's own time limit
// to answer in their place.
constexpr const char* ClosesUnheard = "until visible @AdClose 3\ntap @AdClose\nwait 15";
constexpr const char* WatchesUnheard = "until visible @AdClose 6\nwait 5.2\ntap @AdClose\nwait 15";
// Four seconds are enough for the row whose consent update takes 3.
constexpr const char* Accepts = "until visible @ConsentAccept 4\ntap @ConsentAccept";

ConfigData& Remote() { return RemoteConfig::Instance().allConfigData; }

// Start leaves the consent given, as the row ConsentAlreadyGiven relies on. Rows that need the
// form undo it both in the shared preferences and in the save, since either could otherwise settle
// the request.
void ForgetConsent() {
    platform::HouseConsent::StoreChoice(platform::JavaBridge::Current().DefaultSharedPreferences(), false);
    VariableSystem::SetIsHasUserConsent(false);
}

// Does nothing. It fills the place of the step before the request in rows that have to reach the
// fields after it.
constexpr auto Arranged = [] {};

/// The native-ad library reports a close once more, frames after the first, to each of the full-screen ads.
void NativeClosesAgain() {
    // The message goes to both objects by name, whichever of them showed the ad, so the one that
    // stayed idle has to cope with a close as well.
    for (const char* native : {"NativeFull1", "NativeFull2"}) {
        engine::SendMessage(native, "onAdClosed", "");
    }
}

// Puts a fresh database in place of the game's, with nothing but this switch set. A reward is then
// granted without an ad, and the saved count of watched ads stays at 0.
void IgnoreVideoAds() {
    auto project = std::make_shared<InformationProjectDataBase>();
    project->ignoreVideoAds = true;
    KeepObject::Instance()->informationProjectDataBase = project;
}

using enum Request;

// The answer is not simply whether an ad was seen. An interstitial that fails to show answers true
// so that the game goes on, while one that never loads answers false. A reward needs the ad
// itself: a load of 3 seconds falls within the wait and pays, one of 9 comes too late and gives
// false. With Loading, a native ad follows the interstitial unless the test arm is 2, and the two
// together still give one answer. Each name becomes part of a test's name, so it has to be unique
// and made of letters and digits.
const std::vector<Case> Cases{
    {"InterNotYetAllowed", Win, "{}", Nothing, true, [] { VariableSystem::SetCanShowInter(false); }},
    {"InterBelowItsLevel", Win, "{}", Nothing, true, [] { Remote().LevelShowInter = 30; }},
    {"InterHeldBackByPacing", Win, "{}", Nothing, false, [] { AdsConfig::Instance().ResetInterTimer(); }},
    {"InterSwitchedOffOnWin", Win, "{}", Nothing, true, [] { Remote().InterWin = false; }},
    {"InterHasNoRouteOnLose", Lose, "{}", Nothing, true},
    {"InterCloses", Win, "{}", Closes, true, Arranged, 1},
    {"InterAsksForConsentFirst", Win, "{}",
     "until visible @ConsentDecline 1\ntap @ConsentDecline\nuntil visible @AdClose 1\ntap @AdClose", true,
     ForgetConsent, 1},
    {"InterNeverLoads", Win, R"({"interstitial": {"load": "Silent"}})", Nothing, false},
    {"InterFailsToLoad", Loading, R"({"interstitial": {"load": "Fails"}})", Nothing, false},
    {"InterFailsToShowTwice", Win, R"({"interstitial": {"show": "Fails", "answersTwice": true}})", Nothing, true},
    {"InterStaysSilent", Win, R"({"interstitial": {"show": "Silent"}})", "wait 4", true},
    {"InterShowsLate", Win, R"({"interstitial": {"showSeconds": 5}})", Watches, true, Arranged, 1},
    {"InterClosesTwiceOnAThread", Win, R"({"interstitial": {"answersTwice": true, "answersOnThread": true}})", Closes,
     true, Arranged, 1},
    {"InterCloseIsLost", Win, R"({"interstitial": {"reportsClose": false}})", ClosesUnheard, true},
    {"InterAnswersWhileItsNativeIsUp", Loading, "{}",
     "until visible @AdClose 1\ntap @AdClose\nwait 1\nexpect visible @AdClose", true, Arranged, 1},
    {"InterAndItsNativeBothClose", Loading, "{}", "wait 0.2\ntap @AdClose\nwait 0.2\ntap @AdClose", true, Arranged, 1},
    {"InterAloneOnTheOtherArm", Loading, "{}", "wait 0.2\ntap @AdClose\nwait 0.5\nexpect hidden @AdClose", true,
     [] { Remote().IndexAbTestNativeInter = 2; }, 1},

    {"AppOpenCloses", AppOpen, "{}", Closes, true},
    {"AppOpenClosesTwice", AppOpen, R"({"appOpen": {"answersTwice": true}})", Closes, true},
    {"AppOpenShowsLate", AppOpen, R"({"appOpen": {"showSeconds": 5}})", Watches, true},
    {"AppOpenSwitchedOff", AppOpen, "{}", Nothing, false, [] { Remote().ShowAOA = false; }},
    {"AppOpenHeldBackByPacing", AppOpen, "{}", Nothing, false, [] { AdsConfig::Instance().ResetInterCooldown(); }},
    {"AppOpenBehindAnotherAd", AppOpen, "{}", Nothing, false, [] { QP_Interface::Instance().IsShowingAd = true; }},
    {"AppOpenFailsToLoad", AppOpen, R"({"appOpen": {"load": "Fails"}})", Nothing, false},
    {"AppOpenNeverLoads", AppOpen, R"({"appOpen": {"load": "Silent"}})", Nothing, false},
    {"AppOpenFailsToShow", AppOpen, R"({"appOpen": {"show": "Fails"}})", "allow \"Failed to open\"", false},
    {"AppOpenCloseIsLost", AppOpen, R"({"appOpen": {"reportsClose": false}})", ClosesUnheard, false},

    {"RewardWatched", Reward, "{}", Watches, true, Arranged, 1},
    {"RewardAbandoned", Reward, "{}", Closes, false},
    {"RewardAnswersTwice", Reward, R"({"rewarded": {"answersTwice": true}})", Watches, true, Arranged, 1},
    {"RewardLoadsWithinTheWait", Reward, R"({"rewarded": {"loadSeconds": 3}})", Watches, true, Arranged, 1},
    {"RewardLoadsTooLate", Reward, R"({"rewarded": {"loadSeconds": 9}})", "wait 12\nexpect hidden @AdClose", false},
    {"RewardNeverLoads", Reward, R"({"rewarded": {"load": "Silent"}})", "wait 5", false},
    {"RewardHasNoFill", Reward, R"({"rewarded": {"fill": 0}})", "wait 5", false},
    {"RewardFailsToShow", Reward, R"({"rewarded": {"show": "Fails"}})", "wait 1", false},
    {"RewardStaysSilent", Reward, R"({"rewarded": {"show": "Silent"}})", "wait 16", false},
    {"RewardCloseIsLost", Reward, R"({"rewarded": {"reportsClose": false}})", WatchesUnheard, false},
    {"RewardWithoutAds", Reward, "{}", "wait 1.2\nexpect hidden @AdClose", true, IgnoreVideoAds},
    {"RewardOffline", Reward, "{}", "expect log \"ko co internet\"", false,
     [] { platform::Device::Current().OverrideReachability(platform::Reachability::NotReachable); }},

    {"BannersAnswerTwice",
     Banner,
     R"({"banner": {"answersTwice": true}, "nativeCollapse": {"answersTwice": true}})",
     "wait 1",
     {},
     [] { Remote().IsShowBanner = true; }},

    {"NativeClosesTwice", Native, R"({"nativeFull": {"answersTwice": true}})", Closes, true},
    {"NativeFailsToShow", Native, R"({"nativeFull": {"show": "Fails"}})", Nothing, true},
    {"NativeNeverLoads", Native, R"({"nativeFull": {"load": "Silent"}})", Nothing, true},
    {"NativeStaysSilent", Native, R"({"nativeFull": {"show": "Silent"}})", "wait 15", false},
    {"NativeCloseIsLost", Native, R"({"nativeFull": {"reportsClose": false}})", ClosesUnheard, false},
    {"NativeClosesAgainLater", Native, "{}", "until visible @AdClose 3\ntap @AdClose\nwait 0.5", true, Arranged, 0,
     NativeClosesAgain},
    {"InterNativeCloseIsLost", Loading, R"({"nativeFull": {"reportsClose": false}})",
     "until visible @AdClose 1\ntap @AdClose\nuntil visible @AdClose 2\ntap @AdClose\nwait 15", true, Arranged, 1},

    {"ConsentAlreadyGiven", Consent, "{}", "expect hidden @ConsentAccept", true},
    {"ConsentFormSwitchedOff", Consent, "{}", "wait 1\nexpect hidden @ConsentAccept", true,
     [] {
         // Without this the consent would already be there, and the row would say nothing about
         // the switch.
         ForgetConsent();
         ActionHelper::SetCanShowCMP(false);
     }},
    {"ConsentAnswersTwiceOnAThread", Consent, R"({"consent": {"answersTwice": true, "answersOnThread": true}})",
     Accepts, true, ForgetConsent},
    {"ConsentComesLate", Consent, R"({"consent": {"updateSeconds": 3}})", Accepts, true, ForgetConsent},
    {"ConsentNotRequired", Consent, R"({"consent": {"required": false}})", Nothing, true, ForgetConsent},
    {"ConsentUpdateFails", Consent, R"({"consent": {"update": "Fails"}})", "allow \"could not be updated\"", true,
     ForgetConsent},
    {"ConsentFormFails", Consent, R"({"consent": {"form": "Fails"}})", "allow \"could not be loaded\"", true,
     ForgetConsent},
};

// Runs each row against the whole game. The callback from the base class collects the answers, and
// the house's own totals serve as the measure for what the game logged and saved.
class Completion : public test::AdTest, public testing::WithParamInterface<Case> {
protected:
    /// What the ads that pay into the revenue thresholds earned, as the house counted it.
    static double PaidByTheHouse() {
        using enum platform::AdFormat;
        double paid = 0;
        // The native formats are left out, because their payments are compared with impressions at
        // the end of the test. Inside this function AppOpen and Banner mean ad formats, as the
        // local using hides the requests of the same names.
        for (const platform::AdFormat format : {Interstitial, Rewarded, AppOpen, Banner, Rectangle}) {
            paid += platform::HouseAds::Current().Total(format).revenue;
        }
        return paid;
    }

    /// The same, as the game counted it.
    static double CountedRevenue() { return std::stod(engine::Prefs().GetString("CB_TotalRevenue", "0")); }

    // Every request but Banner passes a callback that notes its answer and checks the thread. The
    // switch has no default, so a compiler can warn when a new request is not handled.
    void Ask(Request request) {
        switch (request) {
            case Win: return ActionHelper::ShowInter(Caller(), LocationRemoteInter::Win);
            case Lose: return ActionHelper::ShowInter(Caller(), LocationRemoteInter::Lose);
            case Loading: return QP_Interface::Instance().ShowInter(Caller(), LocationRemoteInter::Loading);
            case AppOpen: return ActionHelper::ShowAOA(Caller());
            case Reward: return QP_Interface::Instance().ShowReward("", Caller());
            case Banner: return ActionHelper::ShowBanner();
            case Native: return KeepObject::Instance()->ShowNativeFull(Caller());
            // The consent callback carries no result, so being called at all is noted as true.
            case Consent: return ActionHelper::ShowCMP([caller = Caller()] { caller(true); });
        }
    }
};

// The order matters: house settings, start, the row's own change, request, player, late reports,
// and then the checks. The answers are compared twice, once shortly after the player is done and
// once after a long wait.
TEST_P(Completion, AnswersOnceAndLetsTheGameGoOn) {
    const Case& given = GetParam();
    // Has to come before Start, because the ads already load during it.
    engine::Read(engine::JsonNode::Parse(given.house, given.name), phone.settings.ads);
    // Level folder 8 stands past level 7, so interstitials are allowed unless a row says
    // otherwise, as the one that raises the limit to 30 does.
    Play("allow \"[AOA][LoadAppOpenAd] Load FAILED\"\nremote LevelShowInter 7\nremote InterWin true");
    Start();
    given.arrange();
    // One row pretends that another ad is showing. That flag is not the request's to clear, so the
    // end is compared with this value and not with false.
    const bool heldByTheRow = QP_Interface::Instance().IsShowingAd;

    Ask(given.request);
    Play(given.player);
    given.afterwards();
    // Gives repeated answers and those from other threads time to arrive.
    Play("wait 0.4");
    // Comparing whole lists catches a missing answer and a second one alike.
    const std::vector<bool> expected = given.answer ? std::vector{*given.answer} : std::vector<bool>{};
    EXPECT_EQ(answers, expected);

    // Long enough for a time limit that was not called off to fire and answer again.
    Play("wait 15");
    EXPECT_EQ(answers, expected);
    if (given.answer) {
        // A full-screen ad must not leave the game paused, whichever way it ended.
        EXPECT_EQ(Time().timeScale, 1);
        EXPECT_FALSE(QP_Max::Instance().isShowingNormalAd);
        EXPECT_FALSE(QP_Max::Instance().isWaitingInterCallback);
        EXPECT_EQ(QP_Interface::Instance().IsShowingAd, heldByTheRow);
        EXPECT_FALSE(QP_Interface::Instance().IsShowingNativeAd);
        Play("expect hidden @Spinner\nexpect hidden @FullOverlay");
    }
    EXPECT_EQ(VariableSystem::CountWatchedReward(), given.watched);
    // Both sides are sums of doubles, and the game's goes through text in the save, hence the
    // small tolerance.
    EXPECT_NEAR(CountedRevenue(), PaidByTheHouse(), 1e-9);
    using platform::AdFormat;
    // An upper bound and not an equality, because a load may stay silent and then has no answer to
    // log. The space after the name in the pattern keeps a longer format name from matching.
    for (const auto& [format, name] : {std::pair{AdFormat::Interstitial, "interstitial"},
                                       {AdFormat::Rewarded, "video_rewarded"},
                                       {AdFormat::Banner, "banner"},
                                       {AdFormat::AppOpen, "aoa"}}) {
        EXPECT_LE(log.Count(fmt::format("AdRequest — ad_format={} ", name)),
                  platform::HouseAds::Current().Total(format).loads)
            << "more answers to loads than loads of " << name;
    }
    EXPECT_LE(log.Count("AdComplete — ad_format=native "),
              platform::HouseAds::Current().Total(AdFormat::NativeFull).impressions)
        << "more native full-screen ads completed than seen";
    // A full-screen native payment is counted under both log texts, so its number is taken off
    // below to leave the payments of the native banner.
    const int nativeFullPaid = log.Count("[Native] - Inter - TrackAdRevenue");
    EXPECT_LE(nativeFullPaid, platform::HouseAds::Current().Total(AdFormat::NativeFull).impressions);
    EXPECT_LE(log.Count("TrackAdRevenue native ads") - nativeFullPaid,
              platform::HouseAds::Current().Total(AdFormat::NativeBanner).impressions);
    EXPECT_LE(log.Count("OnAdPaidEvent NativeCollap"),
              platform::HouseAds::Current().Total(AdFormat::NativeCollapse).impressions);
}

// Names each test after its row, as in Ads/Completion.AnswersOnceAndLetsTheGameGoOn/InterCloses,
// so that a single row can be picked with a filter.
INSTANTIATE_TEST_SUITE_P(Ads, Completion, testing::ValuesIn(Cases), [](const auto& row) { return row.param.name; });

}  // namespace
}  // namespace game
