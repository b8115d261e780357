/*
 * Shows the mediation SDK's full-screen ads and turns the SDK's messages into answers for the
 * callers. Init waits for the SDK, then the unit ids are read and the load cycles start. A show
 * picks the highest ready tier and opens an SdkCall that decides which messages still count; a
 * close, a display failure or silence ends it, restores the game state and restarts the cycle from
 * the high tier. Interstitials answer through an after-show step that may add a native ad, while
 * rewarded ads answer by whether the reward message came. Both formats share isShowingNormalAd and
 * the game's time scale.
 */
#include "services/ads/QP_Max.h"

#include "core/save/VariableSystem.h"
#include "engine/base/Text.h"
#include "engine/scene/MainThreadQueue.h"
#include "platform/ads/MediationSdk.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdReport.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsManager.h"
#include "services/ads/QP_Interface.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"
#include "services/revenue/AdRevenue.h"
#include "services/revenue/AdjustTracking.h"

namespace game {
namespace {

using platform::AdError;
using platform::AdInfo;

constexpr float RewardWaitSeconds = 4;
constexpr float NativeAnswerSeconds = 1;
constexpr float AppOpenRestSeconds = 8;

const auto registered = engine::ComponentType<QP_Max>("QP_Max");

platform::MediationSdk& Sdk() { return platform::MediationSdk::Current(); }

void CountWatchedAd() { VariableSystem::SetCountWatchedReward(VariableSystem::CountWatchedReward() + 1); }

void BringBannerBack() {
    ActionHelper::ShowBanner();
    AdsConfig::Instance().SetAdPlaying(true, "BANNER");
}

}  // namespace

// ---- Start ----

bool QP_Max::IsDefaultInterstitialReady() { return Sdk().interstitial().IsReady(DefaultInterAdUnitIdMain); }

// Highest tier first. The list is built from the members at each call, so calls made after InitKey
// return the configured units.
TierUnits QP_Max::InterAdUnitIds() const { return {InterAdUnitIdHigh, InterAdUnitIdMedium, InterAdUnitIdMain}; }
TierUnits QP_Max::RewardAdUnitIds() const { return {RewardAdUnitIdHigh, RewardAdUnitIdMedium, RewardAdUnitIdMain}; }

void QP_Max::Init() {
    Log::Info("[Max] SDK Initializing...");
    Sdk().SetExtraParameter("disable_b2b_ad_unit_ids",
                            fmt::format("{},{},{},{},{},{}", InterAdUnitIdHigh, InterAdUnitIdMedium, InterAdUnitIdMain,
                                        RewardAdUnitIdHigh, RewardAdUnitIdMedium, RewardAdUnitIdMain));
    Sdk().OnInitialized.Subscribe(*this, &QP_Max::OnSdkInitialized);
    Sdk().Initialize(DataInfoSDK::KeyMax());
}

void QP_Max::OnSdkInitialized() {
    // Unsubscribing first keeps the setup to one run; a second one would subscribe the format
    // handlers again.
    Sdk().OnInitialized.Unsubscribe(*this);
    Log::Info("[Max] SDK Initialized");
    // Must come before the steps below, which pass the unit ids to the SDK and start the load
    // cycles with them.
    InitKey();
    for (const std::string& unit : InterAdUnitIds()) {
        // The SDK's own retries are turned off for each tier because the waterfall has its own
        // limit of 3.
        Sdk().interstitial().SetExtraParameter(unit, "disable_auto_retries", "true");
    }
    for (const std::string& unit : RewardAdUnitIds()) {
        Sdk().rewarded().SetExtraParameter(unit, "disable_auto_retries", "true");
    }
    InitializeInterstitialAds();
    InitializeRewardedAds();
    _banner.InitializeBannerAds();
}

void QP_Max::InitKey() {
    const DataInfoSDK& keys = DataInfoSDK::GetInfo();
    InterAdUnitIdHigh = keys.keyInter.high.InUse();
    InterAdUnitIdMedium = keys.keyInter.medium.InUse();
    InterAdUnitIdMain = keys.keyInter.main.InUse();
    RewardAdUnitIdHigh = keys.keyReward.high.InUse();
    RewardAdUnitIdMedium = keys.keyReward.medium.InUse();
    RewardAdUnitIdMain = keys.keyReward.main.InUse();
    _banner.BannerAdUnitId = keys.keyBanner.InUse();
    AppOpenAdUnitId = keys.keyAoa.InUse();
}

void QP_Max::OnAppFocus(bool focused) {
    if (focused) {
        _banner.FixBannerPosition();
    }
}

void QP_Max::EnterFullScreen() {
    isShowingNormalAd = true;
    AdsConfig::Instance().SetAdPlaying(true, "unknown");
    // Game time stands still during the ad, so a wait that has to run on meanwhile must use real
    // or unscaled time.
    Time().timeScale = 0;
}

void QP_Max::LeaveFullScreen() {
    isShowingNormalAd = false;
    AdsConfig::Instance().SetAdPlaying(false, "unknown");
    // The speed goes back to 1, whatever it was before the ad.
    Time().timeScale = 1;
}

// ---- Interstitial ----

void QP_Max::InitializeInterstitialAds() {
    platform::MediatedFullScreen& format = Sdk().interstitial();
    format.OnLoaded.Subscribe(*this, &QP_Max::OnInterLoaded);
    format.OnLoadFailed.Subscribe(*this, &QP_Max::OnInterLoadFailed);
    format.OnDisplayed.Subscribe(*this, &QP_Max::OnInterDisplayed);
    // The close is not handled inside the SDK's call but posted to the main thread's queue, which
    // is looked up once, here. The ad record is taken by value so that the posted job has its own
    // copy.
    format.OnHidden.Subscribe(*this, [self = Ref(*this), mainThread = engine::CurrentWorld().mainThread()](AdInfo ad) {
        mainThread->Post([self, ad = std::move(ad)] { self->OnInterHidden(ad); });
    });
    format.OnDisplayFailed.Subscribe(*this, &QP_Max::OnInterDisplayFailed);
    format.OnRevenuePaid.Subscribe(*this, [this](const AdInfo& ad) { PaidOnce(_interShow, TypeAds::Inter, ad); });
    // Started after the subscriptions, so that the first load result finds its handlers.
    StartInterCycleFromHigh();
}

std::optional<std::string> QP_Max::GetHighestReadyInterAdUnitId() const { return _interCycle.HighestReadyUnit(); }

std::string QP_Max::GetInterAdUnitId() const {
    // With no tier ready this names the unit the cycle is working on, so a returned id does not
    // mean that an ad is loaded.
    return GetHighestReadyInterAdUnitId().value_or(_interCycle.CurrentUnit());
}

void QP_Max::ShowInterstitial(AdCallback callback, TypeAdsInter type) {
    // A request still pending is set aside here and answered false only at the end, when the state
    // of the new request is complete; its callback may well ask for an ad itself.
    const AdCallback replaced = std::exchange(CallbackInter, std::move(callback));
    isWaitingInterCallback = true;
    typeAdsInter = type;
    isShowingNormalAd = true;
    _interShowPosition = engine::text::ToLower(engine::NameOf(type));
    ads::HideSmallAds();
    if (const std::optional<std::string> unit = GetHighestReadyInterAdUnitId()) {
        ads::BlockTouches(true);
        // Lets the after-show step run once for this show.
        _interAfterShowDone = false;
        // Opened before Show, so that a message the SDK sends from within that call already
        // belongs to this show.
        _interShow.Begin([this] { OnInterUnanswered(); });
        Sdk().interstitial().Show(*unit);
        Log::Info("[Inter] Show — tier: {}", GetTierName(*unit));
        StartWaitAdCallback();
    } else {
        RefuseInterstitial();
    }
    Call(replaced, false);
}

void QP_Max::RefuseInterstitial() {
    isShowingNormalAd = false;
    // With the type at None, an after-show step left over from an earlier show does nothing.
    typeAdsInter = TypeAdsInter::None;
    isWaitingInterCallback = false;
    ads::HideSpinner();
    ads::BlockTouches(false);  // With no route left, the end of an earlier show would not lift it.
    Log::Info("[Inter] No tier ready. Triggering reload from HIGH.");
    StartInterCycleFromHigh();
    // The flags and the touch block are reset before this answer, so a callback that asks for
    // another ad starts from an idle state.
    ads::AnswerOnce(CallbackInter, false);
    BringBannerBack();
}

void QP_Max::StartWaitAdCallback() {
    ads::ShowSpinner();
    // A guard left from an earlier show would otherwise run out in the middle of this one.
    _displayGuard.Stop();
    _displayGuard = StartRoutine(IE_WaitAdCallback());
}

void QP_Max::StopWaitAdCallback() {
    ads::HideSpinner();
    if (_displayGuard) {
        Log::Info("[Max] - Stop WaitAdCallback");
        _displayGuard.Stop();
    }
}

Routine QP_Max::IE_WaitAdCallback() {
    Log::Info("[Max] - WaitAdCallback");
    // Covers an ad that never reports its display: shown at 10 s and still silent at 14 s, it lets
    // the caller go on. _interShow stays open, so a display or close that comes later can still be
    // handled. The wait is in real time because the time scale may be 0.
    co_await engine::RealSeconds(AdTimeout);
    Time().timeScale = 1;
    RunAfterShowStep();
}

void QP_Max::OnInterLoadFailed(const AdInfo& ad, const AdError& error) {
    if (_interCycle.HandleLoadFailed(ad, error, _interShowPosition)) {
        isWaitingInterCallback = false;
    }
}

void QP_Max::OnInterDisplayed(const AdInfo& ad) {
    if (!_interShow.Take("display")) {
        return;
    }
    isWaitingInterCallback = false;
    interCurrentTier = GetTierName(ad.adUnitId);
    _interShowStartTime = Time().Now();
    AdReport::Mediated(TypeAds::Inter, ad, _interShowPosition).Show(true, ad.revenue);
    EnterFullScreen();
    // Without this the guard would run out 4 s after the show began, set game time going again and
    // answer the caller with the ad still on screen.
    StopWaitAdCallback();
    ActionHelper::Ad_Impression(TypeAds::Inter);
    Log::Info("[Inter] Displayed — tier: {}", interCurrentTier);
}

void QP_Max::OnInterDisplayFailed(const AdInfo& ad, const AdError& /*error*/) {
    if (!_interShow.Finish("display failure")) {
        return;
    }
    LeaveInterstitial();
    AdReport::Mediated(TypeAds::Inter, ad, _interShowPosition).Show(false, ad.revenue);
    Log::Info("[Inter] Display FAILED — tier: {}. Restarting cycle from HIGH.", GetTierName(ad.adUnitId));
    // The reload is started before the after-show step, so the next ad is already on its way when
    // the caller gets its answer. The step is the same as after a close: with Inter_Native the
    // native ad may still follow a failed display.
    StartInterCycleFromHigh();
    RunAfterShowStep();
}

void QP_Max::OnInterHidden(const AdInfo& ad) {
    if (!_interShow.Finish("close")) {
        return;
    }
    LeaveInterstitial();
    // Only a reported close counts as a watched ad; a failed display and a show without an answer
    // do not.
    CountWatchedAd();
    AdReport::Mediated(TypeAds::Inter, ad, _interShowPosition).Complete(_interShowStartTime);
    Log::Info("[Inter] Hidden — tier: {}. Restarting cycle from HIGH.", GetTierName(ad.adUnitId));
    StartInterCycleFromHigh();
    RunAfterShowStep();
}

void QP_Max::PaidOnce(SdkCall& show, TypeAds type, const AdInfo& ad) {
    // Payment is accepted even after the show has ended, because the SDK may report revenue later
    // than the close.
    if (show.Take("payment", /*evenAfterEnd=*/true)) {
        AdRevenue::OnMediationPaid(type, ad);
    }
}

void QP_Max::OnInterUnanswered() {
    // As after a close that nobody reported; only the count of watched ads is left alone.
    LeaveInterstitial();
    StartInterCycleFromHigh();
    RunAfterShowStep();
    // The after-show step lifts the block only when it reaches SetCallback at once. If the guard
    // has already used the step, or a native ad follows, the block is lifted here.
    ads::BlockTouches(false);
}

void QP_Max::LeaveInterstitial() {
    isWaitingInterCallback = false;
    LeaveFullScreen();
    StopWaitAdCallback();
}

void QP_Max::RunAfterShowStep() {
    // The mark is set before the step runs. If the guard answers at 4 s and the ad closes at 20 s,
    // the close still restores the game but does not answer a second time.
    if (!std::exchange(_interAfterShowDone, true)) {
        ConfigShowBannerAfterInter();
    }
}

void QP_Max::ConfigShowBannerAfterInter() {
    Log::Info("[Max] - ConfigShowBannerAfterInter {}", engine::NameOf(typeAdsInter));
    if (typeAdsInter == TypeAdsInter::None) {
        return;
    }
    // All three conditions must hold for the native ad; if one fails, Inter_Native is answered at
    // once like the other types.
    if (typeAdsInter == TypeAdsInter::Inter_Native && ActionHelper::IsNotVietnam() && KeepObject::isReady()) {
        ShowNativeAfterInter();
        return;
    }
    SetCallback(true);
    BringBannerBack();
    if (typeAdsInter == TypeAdsInter::Inter) {
        ActionHelper::Ad_Show(TypeAds::Inter);
    }
}

void QP_Max::ShowNativeAfterInter() {
    ActionHelper::HideBanner();
    QP_Interface::Instance().IsShowingNativeAd = true;
    // The caller goes on behind the native ad, so that the next screen is ready when that closes.
    tween::After(*this, NativeAnswerSeconds, [this] { SetCallback(true); }).Unscaled();
    // Used without a null test: the caller has just checked KeepObject::isReady, and any new
    // caller must do the same.
    KeepObject& root = *KeepObject::Instance();
    if (!root.IsNativeFullLoaded()) {
        Log::Info("[Max] - IsNativeFullLoaded false");
        root.LoadNativeFull();
    }
    root.ShowNativeFull([self = Ref(*this)](bool result) {
        Log::Info("[Max] - ShowNativeFull Callbacked");
        QP_Interface::Instance().IsShowingNativeAd = false;
        // This and the one-second tween both try to answer. The first one takes the callback, so a
        // native ad that closes after 0.5 s answers then, and one that closes after 20 s finds its
        // caller answered long before.
        self->SetCallback(result);
        BringBannerBack();
    });
    AdsConfig::Instance().SetAdPlaying(true, "NATIVE");
}

void QP_Max::SetCallback(bool isDone) {
    Log::Info("[Max] SetCallback {}", BoolText(isDone));
    ads::BlockTouches(false);
    // Cleared here as well because the display guard gets here without going through
    // LeaveFullScreen.
    isShowingNormalAd = false;
    // The callback is taken out of the member now but called later from the queue, so a request
    // made in between has the member to itself.
    engine::CurrentWorld().mainThread()->Post(
        [callback = std::exchange(CallbackInter, nullptr), isDone] { Call(callback, isDone); });
}

// ---- Rewarded ----

void QP_Max::InitializeRewardedAds() {
    platform::MediatedFullScreen& format = Sdk().rewarded();
    format.OnLoaded.Subscribe(*this, &QP_Max::OnRewardLoaded);
    format.OnLoadFailed.Subscribe(*this, &QP_Max::OnRewardLoadFailed);
    format.OnDisplayed.Subscribe(*this, &QP_Max::OnRewardDisplayed);
    format.OnHidden.Subscribe(*this, &QP_Max::OnRewardHidden);
    format.OnDisplayFailed.Subscribe(*this, &QP_Max::OnRewardDisplayFailed);
    format.OnRevenuePaid.Subscribe(*this, [this](const AdInfo& ad) { PaidOnce(_rewardShow, TypeAds::Reward, ad); });
    format.OnRewardReceived.Subscribe(*this, &QP_Max::OnRewardReceived);
    StartRewardCycleFromHigh();
}

std::optional<std::string> QP_Max::GetHighestReadyRewardAdUnitId() const { return _rewardCycle.HighestReadyUnit(); }

void QP_Max::ShowRewardedAd(AdCallback callback) {
    _rewardShowPosition = "ingame";
    // The wait of an earlier request has to end first, or it could run out and answer false to the
    // callback stored below.
    _rewardWait.Stop();
    // An empty callback leaves the pending one in place. Otherwise the new one is stored before
    // the old one is answered false, so the old one cannot be answered again.
    if (callback) {
        Call(std::exchange(RewardedCompleteCallback, std::move(callback)), false);
    }
    if (KeepObject::Project().ignoreVideoAds) {
        Log::Info("[Reward] IgnoreVideoAds is true, skipping ad and granting reward.");
        ads::AnswerOnce(RewardedCompleteCallback, true);
    } else if (const std::optional<std::string> unit = GetHighestReadyRewardAdUnitId()) {
        ShowRewardedUnit(*unit);
        Log::Info("[Reward] Show — tier: {}", GetRewardTierName(*unit));
    } else {
        Log::Info("[Reward] Not ready — entering WaitLoadingReward.");
        _rewardWait = StartRoutine(WaitLoadingReward());
    }
}

void QP_Max::ShowRewardedUnit(const std::string& unit) {
    // Set when the show is asked for, not when it appears, so other ads are held off in between;
    // LeaveFullScreen clears it on every way the show can end.
    isShowingNormalAd = true;
    _rewardShow.Begin([this] { OnRewardUnanswered(); });
    Sdk().rewarded().Show(unit);
}

Routine QP_Max::WaitLoadingReward() {
    ads::ShowSpinner();
    StartRewardCycleFromHigh();
    // Readiness is tested before the first wait, then once a frame for up to 4 s, about 240 tests
    // at 60 frames a second. Unscaled time keeps the limit true when the game is stopped or
    // slowed.
    for (float waited = 0; waited < RewardWaitSeconds; waited += Time().unscaledDeltaTime()) {
        if (const std::optional<std::string> unit = GetHighestReadyRewardAdUnitId()) {
            ads::HideSpinner();
            AdjustTracking::TrackingEvent(TypeAds::Reward, TypeTracking::Show, 0, "USD");
            ShowRewardedUnit(*unit);
            Log::Info("[Reward] WaitLoadingReward — show tier: {}", GetRewardTierName(*unit));
            co_return;
        }
        co_await engine::NextFrame();
    }
    ads::HideSpinner();
    Log::Info("[Reward] WaitLoadingReward timed out — no tier ready.");
    ads::AnswerOnce(RewardedCompleteCallback, false);
}

void QP_Max::OnRewardLoadFailed(const AdInfo& ad, const AdError& error) {
    _rewardCycle.HandleLoadFailed(ad, error, _rewardShowPosition);
}

void QP_Max::OnRewardDisplayed(const AdInfo& ad) {
    if (!_rewardShow.Take("display")) {
        return;
    }
    EnterFullScreen();
    rewardCurrentTier = GetRewardTierName(ad.adUnitId);
    // Reset at each display, so that a reward left from an earlier show cannot count for this one.
    isWatchedVideo = false;
    _rewardShowStartTime = Time().Now();
    AdReport::Mediated(TypeAds::Reward, ad, _rewardShowPosition).Show(true, ad.revenue);
    ActionHelper::Ad_Impression(TypeAds::Reward);
    Log::Info("[Reward] Displayed — tier: {}", rewardCurrentTier);
}

void QP_Max::OnRewardReceived(const AdInfo& /*ad*/) {
    if (!_rewardShow.Take("reward")) {
        return;
    }
    isWatchedVideo = true;
    ActionHelper::Ad_Show(TypeAds::Reward);
}

void QP_Max::OnRewardHidden(const AdInfo& ad) {
    if (!_rewardShow.Finish("close")) {
        return;
    }
    LeaveFullScreen();
    // The close decides the answer: only a reward message handled before it makes this true.
    // Reading also resets the flag for the next show.
    const bool watched = std::exchange(isWatchedVideo, false);
    if (watched) {
        CountWatchedAd();
    }
    // Comes after LeaveFullScreen, so the callback runs with game time going and the screen flag
    // cleared.
    ads::AnswerOnce(RewardedCompleteCallback, watched);
    AdReport::Mediated(TypeAds::Reward, ad, _rewardShowPosition).Complete(_rewardShowStartTime, watched);
    ads::HideSpinner();
    Log::Info("[Reward] Hidden — watched: {}. Restarting cycle from HIGH.", BoolText(watched));
    // The new cycle waits for the end of the frame, after the callback and the report, while a
    // failed display restarts it directly.
    StartRoutine(RestartRewardCycleAtEndOfFrame());
}

Routine QP_Max::RestartRewardCycleAtEndOfFrame() {
    co_await engine::EndOfFrame();
    StartRewardCycleFromHigh();
}

void QP_Max::OnRewardDisplayFailed(const AdInfo& ad, const AdError& /*error*/) {
    if (!_rewardShow.Finish("display failure")) {
        return;
    }
    LeaveFullScreen();
    Log::Info("[Reward] Display FAILED — tier: {}. Restarting cycle from HIGH.", GetRewardTierName(ad.adUnitId));
    // A failed rewarded display answers false where a failed interstitial lets its caller go on
    // with true, because here the answer stands for the reward.
    ads::AnswerOnce(RewardedCompleteCallback, false);
    AdReport::Mediated(TypeAds::Reward, ad, _rewardShowPosition).Show(false, ad.revenue);
    ads::HideSpinner();
    StartRewardCycleFromHigh();
}

void QP_Max::OnRewardUnanswered() {
    // Whatever the player saw, a show that did not end in time earns nothing.
    LeaveFullScreen();
    isWatchedVideo = false;
    ads::HideSpinner();
    ads::AnswerOnce(RewardedCompleteCallback, false);
    StartRewardCycleFromHigh();
}

// ---- App-open ----

void QP_Max::InitAOA() {
    // Load results are not listened to; ShowAdIfReady asks the SDK whether the ad is ready.
    platform::MediatedFullScreen& format = Sdk().appOpen();
    format.Load(AppOpenAdUnitId);
    format.OnDisplayed.Subscribe(*this, &QP_Max::OnAppOpenDisplayed);
    format.OnHidden.Subscribe(*this, &QP_Max::OnAppOpenDismissed);
    format.OnDisplayFailed.Subscribe(*this, &QP_Max::OnAppOpenDisplayFailed);
}

void QP_Max::ShowAdIfReady() {
    if (isShowingAOA || isShowingNormalAd) {
        Log::Info("[AOA] Skipped — isShowingAOA: {} isShowingNormalAd: {}", BoolText(isShowingAOA),
                  BoolText(isShowingNormalAd));
        return;
    }
    // While an AdsManager is registered, this method shows nothing.
    if (AdsManager::Registered() != nullptr) {
        Log::Info("[AOA] Skipped — ResumeLock active.");
        return;
    }
    // Tests and takes the flag in one step, so a second call returns while an attempt is under
    // way. LeaveAppOpen or the fallback's callback gives it back.
    if (std::exchange(QP_Interface::Instance().isShowingResumeAd, true)) {
        return;
    }
    if (Sdk().appOpen().IsReady(AppOpenAdUnitId)) {
        ads::ShowSpinner();
        Sdk().appOpen().Show(AppOpenAdUnitId);
        return;
    }
    Log::Info("[AOA] MAX miss — falling back to Admob AOA.");
    ActionHelper::ShowAOA([](bool /*shown*/) {
        QP_Interface::Instance().isShowingResumeAd = false;
        ads::HideSpinner();
    });
    // Requested beside the fallback, so that a later call may find the SDK's own ad ready.
    Sdk().appOpen().Load(AppOpenAdUnitId);
}

void QP_Max::OnAppOpenDisplayed(const AdInfo& /*ad*/) {
    Log::Info("[AOA] Displayed.");
    isShowingAOA = true;
    Time().timeScale = 0;
}

void QP_Max::OnAppOpenDismissed(const AdInfo& /*ad*/) {
    ads::HideSpinner();
    LeaveAppOpen();
}

void QP_Max::OnAppOpenDisplayFailed(const AdInfo& /*ad*/, const AdError& error) {
    Log::Info("[AOA] Display failed: {}", error.message);
    LeaveAppOpen();
}

void QP_Max::LeaveAppOpen() {
    QP_Interface::Instance().isShowingResumeAd = false;
    Time().timeScale = 1;
    // isShowingAOA outlasts the ad by 8 s: ShowAdIfReady called 5 s after the close is skipped,
    // while one 9 s after it is no longer held back by this flag.
    Invoke("EndAppOpenRest", AppOpenRestSeconds, [this] { isShowingAOA = false; });
    Sdk().appOpen().Load(AppOpenAdUnitId);
}

}  // namespace game
