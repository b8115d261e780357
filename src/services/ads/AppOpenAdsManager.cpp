/*
 * Loads app-open ads from the mobile ads SDK one at a time, shows the held one on request and
 * loads the next when a show ends. Init chooses the key and starts the first load; a failed load
 * schedules another through a named delayed call. ShowAdIfAvailable refuses while another ad is on
 * screen, else a routine waits for the end of the frame and calls Show. From there the SDK's
 * events drive the code: each handler first asks _show whether the event still counts, and the
 * close, the failure and the unanswered show all end in EndShow.
 */
#include "services/ads/AppOpenAdsManager.h"

#include "platform/device/Device.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdReport.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/project/DataInfoSDK.h"
#include "services/revenue/AdRevenue.h"

namespace game {
namespace {

// Names the delayed retry, so that LoadAppOpenAd can cancel the call that OnLoadFailed has
// scheduled.
constexpr const char* RetryCall = "LoadAppOpenAd";
constexpr float BannerDelaySeconds = 0.2F;

const auto registered = engine::ComponentType<AppOpenAdsManager>("AppOpenAdsManager");

AdReport Report() { return AdReport::OfMobileAds("aoa", "open_game"); }

std::string LocalTimeOfDay(engine::WallTime time) {
    using namespace std::chrono;
    // The offset is added first; taking away the start of that local day leaves the time since
    // local midnight. 22:15:00 UTC with an offset of 10800 seconds is written as 01:15:00.
    const auto local = floor<seconds>(time) + seconds(platform::Device::Current().utcOffsetSeconds());
    const hh_mm_ss clock(local - floor<days>(local));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

}  // namespace

void AppOpenAdsManager::Init() {
    Log::Info("[AOA][Start] Initializing MobileAds...");
    // The key must be chosen before the load, which sends _adUnitId to the SDK.
    InitKey();
    LoadAppOpenAd();
}

void AppOpenAdsManager::InitKey() { _adUnitId = ads::ChooseKey("[AOA]", DataInfoSDK::GetInfo().keyAoa); }

void AppOpenAdsManager::LoadAppOpenAd() {
    CancelInvoke(RetryCall);  // Or it would throw away the ad that this load brings.
    Log::Info("[AOA][LoadAppOpenAd] Attempting to load. Key = {}", _adUnitId);
    // The held ad goes before the new one is requested, so between the request and its success
    // there is nothing to show and IE_WaitShowAOA answers false.
    if (appOpenAd) {
        Log::Info("[AOA][LoadAppOpenAd] Destroying old appOpenAd before loading new one.");
        appOpenAd.reset();
    }
    // Taken before the request, because both outcomes report the load against this moment.
    _aoaLoadStartTime = Time().Now();
    ActionHelper::Ad_Load(TypeAds::Aoa);
    Log::Info("[AOA][LoadAppOpenAd] Calling AppOpenAd.Load with adUnitId = {}", _adUnitId);
    _awaitedLoad = ++_loadRequests;
    platform::MobileAdsSdk::Current().LoadAppOpenAd(
        _adUnitId, [self = Ref(*this), request = _awaitedLoad](std::shared_ptr<platform::AppOpenAd> ad,
                                                               const platform::AdError& error) {
            // The answer can arrive long after the call, so the reference to this component is
            // tested before it is used.
            if (self) {
                self->OnLoadAnswered(request, std::move(ad), error);
            }
        });
}

void AppOpenAdsManager::OnLoadAnswered(int request, std::shared_ptr<platform::AppOpenAd> ad,
                                       const platform::AdError& error) {
    // Only the last load counts, once: an ad of an earlier one, or a second answer, would subscribe twice.
    if (request != std::exchange(_awaitedLoad, 0)) {
        DropUnaskedAnswer("[AOA]", "load");
    } else if (ad) {
        OnLoaded(std::move(ad));
    } else {
        OnLoadFailed(error);
    }
}

void AppOpenAdsManager::OnLoaded(std::shared_ptr<platform::AppOpenAd> ad) {
    Report().Request(true, _aoaLoadStartTime);
    retryAttemp_AOA = 0;
    appOpenAd = std::move(ad);
    // An ad loaded at 10:00:00 counts as available until 14:00:00. The time is not cleared when
    // the ad is dropped, which is why IsAdAvailable also asks for the ad itself.
    appOpenExpireTime = Time().Now() + APPOPEN_TIMEOUT;
    Log::Info("[AOA][LoadAppOpenAd] Load SUCCESS. expireTime={}", LocalTimeOfDay(appOpenExpireTime));
    ActionHelper::Ad_LoadSuccess(TypeAds::Aoa);
    // Needs appOpenAd to be set already, since the handlers are subscribed on that object.
    RegisterEventHandlers();
}

void AppOpenAdsManager::OnLoadFailed(const platform::AdError& error) {
    Report().Request(false, _aoaLoadStartTime);
    const float delay = ActionHelper::GetTimeDelayReloadAds(retryAttemp_AOA);
    Log::Error("[AOA][LoadAppOpenAd] Load FAILED. error={} | retryAttemp={} | retry in {}s", error.message,
               retryAttemp_AOA, delay);
    // Until the retry runs no ad is held, because LoadAppOpenAd dropped the old one before asking.
    // A load started by hand in the meantime cancels this one.
    Invoke(RetryCall, delay, [this] { LoadAppOpenAd(); });
}

// The subscriptions belong to one ad object, so each newly loaded ad needs its own set. Calling
// this twice for the same ad would run the handlers twice per event.
void AppOpenAdsManager::RegisterEventHandlers() {
    Log::Info("[AOA][RegisterEventHandlers] Registering event handlers.");
    appOpenAd->OnAdPaid.Subscribe(*this, &AppOpenAdsManager::OnAdPaid);
    appOpenAd->OnAdImpressionRecorded.Subscribe(
        *this, [] { Log::Info("[AOA][OnAdImpressionRecorded] Impression recorded."); });
    appOpenAd->OnAdClicked.Subscribe(*this, [] { Log::Info("[AOA][OnAdClicked] Ad clicked."); });
    appOpenAd->OnAdFullScreenContentOpened.Subscribe(*this, &AppOpenAdsManager::OnAdFullScreenContentOpened);
    appOpenAd->OnAdFullScreenContentClosed.Subscribe(*this, &AppOpenAdsManager::OnAdFullScreenContentClosed);
    appOpenAd->OnAdFullScreenContentFailed.Subscribe(*this, &AppOpenAdsManager::OnAdFullScreenContentFailed);
}

bool AppOpenAdsManager::IsAdAvailable() const {
    // The pointer is tested first, so CanShowAd is only called on an ad that exists.
    const bool canShow = appOpenAd && appOpenAd->CanShowAd();
    const bool notExpired = Time().Now() < appOpenExpireTime;
    Log::Info("[AOA][IsAdAvailable] hasAd={} | canShow={} | notExpired={} | expireTime={}",
              BoolText(appOpenAd != nullptr), BoolText(canShow), BoolText(notExpired),
              LocalTimeOfDay(appOpenExpireTime));
    return canShow && notExpired;
}

void AppOpenAdsManager::ShowAdIfAvailable(AdCallback done) {
    const QP_Max& mediation = QP_Max::Instance();
    Log::Info("[AOA][ShowAdIfAvailable] Called.");
    Log::Info("[AOA][ShowAdIfAvailable] Key đang dùng = {}", _adUnitId);
    Log::Info("[AOA][ShowAdIfAvailable] QP_Max.isShowingNormalAd = {} | QP_Max.isShowingAOA = {}",
              BoolText(mediation.isShowingNormalAd), BoolText(mediation.isShowingAOA));
    AdsConfig::Instance().SetAdPlaying(true, "unknown");
    // These flags cover ads that are already running through the mediation; IsShowingAd is looked
    // at later, in the routine, after the frame has ended.
    if (mediation.isShowingNormalAd || mediation.isShowingAOA) {
        Log::Warning("[AOA][ShowAdIfAvailable] Blocked: another ad is showing. Invoking callback(false).");
        Call(done, false);
    } else if (QP_Interface::Instance().IsShowingNativeAd) {
        Log::Warning("[AOA][ShowAdIfAvailable] Blocked: native ad is showing. Invoking callback(false).");
        Call(done, false);
    } else {
        Log::Info("[AOA][ShowAdIfAvailable] Showing loading panel, starting coroutine IE_WaitShowAOA.");
        ads::ShowSpinner();
        StartRoutine(IE_WaitShowAOA(std::move(done)));
    }
}

Routine AppOpenAdsManager::IE_WaitShowAOA(AdCallback done) {
    // Another ad may start, or the held one may be dropped, before the frame ends. The checks
    // therefore come after this wait and not before it.
    co_await engine::EndOfFrame();
    QP_Interface& facade = QP_Interface::Instance();
    Log::Info("[AOA][IE_WaitShowAOA] After WaitForEndOfFrame. QP_Interface.IsShowingAd = {}",
              BoolText(facade.IsShowingAd));
    Log::Info("[AOA][IE_WaitShowAOA] appOpenAd is null = {}", BoolText(appOpenAd == nullptr));
    if (facade.IsShowingAd) {
        Log::Warning("[AOA][IE_WaitShowAOA] Blocked: IsShowingAd=true at WaitForEndOfFrame. Invoking callback(false).");
    }
    if (facade.IsShowingAd || !appOpenAd) {
        Call(done, false);
        co_return;
    }
    // Stored only once the checks have passed, so a refused request cannot replace the callback of
    // the ad that is on screen.
    callback = std::move(done);
    // Set before Show, so that of two requests made in the same frame the second finds it true and
    // is answered false.
    facade.IsShowingAd = true;
    Log::Info("[AOA][IE_WaitShowAOA] Calling appOpenAd.Show()...");
    ActionHelper::Ad_Impression(TypeAds::Aoa);
    ads::HideSmallAds();
    // The show has to be open in _show before the SDK is called, because the event handlers ask it
    // whether to act. The function given here ends a show that gets no final event.
    _show.Begin([this] { OnShowUnanswered(); });
    appOpenAd->Show();
}

void AppOpenAdsManager::OnAdPaid(const platform::AdValue& value) {
    // Unlike the other events, a payment is also accepted after the show has ended. EndShow has
    // then already started a new load and dropped the ad, so the response info below may be
    // absent.
    if (!_show.Take("payment", /*evenAfterEnd=*/true)) {
        return;
    }
    _aoaLastRevenue = value.Amount();
    Log::Info("[AOA][OnAdPaid] {} {}", value.micros, value.currencyCode);
    AdRevenue::OnAppOpenPaid(_adUnitId, value, appOpenAd ? appOpenAd->GetResponseInfo() : std::nullopt);
}

void AppOpenAdsManager::OnAdFullScreenContentOpened() {
    if (!_show.Take("opening")) {
        return;
    }
    // The close handler reports the completed show against this moment.
    _aoaShowStartTime = Time().Now();
    Report().Show(true, _aoaLastRevenue);
    Log::Info("[AOA][OnAdFullScreenContentOpened] Full screen opened.");
    ActionHelper::Ad_Show(TypeAds::Aoa);
    ads::ShowSpinner();
}

void AppOpenAdsManager::OnAdFullScreenContentClosed() {
    // When _show refuses the event nothing below runs, so the callback is not answered and the
    // next load is not started on its account.
    if (!_show.Finish("close")) {
        return;
    }
    Report().Complete(_aoaShowStartTime);
    Log::Info("[AOA][OnAdFullScreenContentClosed] Full screen closed. Invoking callback(true).");
    ads::HideSpinner();
    EndShow(true, "[AOA][OnAdFullScreenContentClosed] Showing banner after close.");
}

void AppOpenAdsManager::OnAdFullScreenContentFailed(const platform::AdError& error) {
    if (!_show.Finish("failure")) {
        return;
    }
    Report().Show(false);
    Log::Error("[AOA][OnAdFullScreenContentFailed] Failed to open full screen. error={}. Invoking callback(false).",
               error.message);
    EndShow(false, "[AOA][OnAdFullScreenContentFailed] Showing banner after fail.");
}

// Stands in for the missing close or failure event. It takes down the spinner that
// ShowAdIfAvailable put up and answers false, but reports nothing through AdReport.
void AppOpenAdsManager::OnShowUnanswered() {
    ads::HideSpinner();
    EndShow(false, "[AOA] Showing banner after an ad that did not end in time.");
}

void AppOpenAdsManager::EndShow(bool shown, std::string bannerNote) {
    // Cleared before the callback is answered, so that a caller who asks for another ad from
    // inside it does not find this one still marked as showing.
    QP_Interface::Instance().IsShowingAd = false;
    ads::AnswerOnce(callback, shown);
    LoadAppOpenAd();
    // The note is moved into the function because the banner is shown after the delay, when
    // EndShow has already returned. HideSmallAds was called before the show, and this brings the
    // banner back.
    const Callback showBanner = [note = std::move(bannerNote)] {
        Log::Info("{}", note);
        ActionHelper::ShowBanner();
    };
    StartRoutine(ActionHelper::StartAction(showBanner, BannerDelaySeconds));
}

}  // namespace game
