/*
 * Loads, shows and reloads a full-screen native ad and tells the caller when the show is over.
 * `Init` makes the Java object and starts the first load; the library's messages then move the
 * state on, with `isNativeLoading` guarding loads and `_show` tracking the show. A show ends by
 * close, show failure or lack of an answer, and each of these answers the stored callback and then
 * tries to get another ad.
 */
#include "services/ads/NativeInterstitial.h"

#include "services/ads/ActionHelper.h"
#include "services/ads/AdReport.h"
#include "services/ads/AdSupport.h"
#include "services/project/DataInfoSDK.h"
#include "services/revenue/AdRevenue.h"

namespace game {
namespace {

constexpr const char* RetryCall = "LoadNativeAd";
constexpr const char* LoadGuardCall = "ResetLoadingState";
constexpr float LoadGuardSeconds = 30;

const auto registered = engine::ComponentType<NativeInterstitial>("NativeInterstitial")
                            .Method("onLoadSuccess", &NativeInterstitial::onLoadSuccess)
                            .Method("onLoadFail", &NativeInterstitial::onLoadFail)
                            .Method("onAdLoading", [](NativeInterstitial& /*ignored*/) {})
                            .Method("onAdClosed", &NativeInterstitial::onAdClosed)
                            .Method("onAdShowFailed", &NativeInterstitial::onAdShowFailed)
                            .Method("OnAdPaidEvent", &NativeInterstitial::OnAdPaidEvent);

AdReport Report() { return AdReport::OfMobileAds("native", "ingame"); }

}  // namespace

void NativeInterstitial::Describe(engine::Fields& fields) {
    NativeAd::Describe(fields);
    fields("timeLoad", timeLoad);
    fields("coolDownTimeLoad", coolDownTimeLoad);
}

void NativeInterstitial::Init(const InfoKey& key) {
    // A refusal by the country check leaves `isInitialized` false, so a later `Init` can still go
    // through.
    if (isInitialized || !ActionHelper::IsNotVietnam()) {
        return;
    }
    nativeKeys = key.InUse();
    CreateLibraryObject("com.velmora.sorrelkit.nativead.KilnNativeFullScreen");
    SetUpKeys();
    LoadNativeAd();
    isInitialized = true;
}

void NativeInterstitial::LoadNativeAd() {
    if (isNativeLoading) {
        Log::Info("[NativeAd] LoadNativeAd is already in progress, skipping this call.");
        return;
    }
    const double elapsed = Time().realTime() - timeLoad;
    Log::Info("[NativeAd] LoadNativeAd, currentTimeLoad {}", static_cast<float>(elapsed));
    // A call inside the cool-down is dropped, not postponed. `timeLoad` is stamped just for calls
    // that pass, so refused ones do not extend the wait.
    if (elapsed <= coolDownTimeLoad) {
        return;
    }
    timeLoad = Time().realTime();
    if (!nativeAdUtils) {
        return;
    }
    _nativeLoadStartTime = Time().Now();
    Tell("loadNativeFull", object().name);
    ActionHelper::Ad_Load(TypeAds::NativeInter);
    isNativeLoading = true;
    // Were the library never to answer, `isNativeLoading` would block further loads; after 30 s
    // this frees them.
    Invoke(LoadGuardCall, LoadGuardSeconds, [this] { ResetLoadingState(); });
}

void NativeInterstitial::ResetLoadingState() {
    isNativeLoading = false;
    // Without this, a load answered after 5 s would leave its guard running, and at 30 s it would
    // clear the flag of a newer load still under way.
    CancelInvoke(LoadGuardCall);
}

void NativeInterstitial::RetryLoad() {
    Retry(maxRetries, RetryCall, [this] { LoadNativeAd(); });
}

bool NativeInterstitial::IsNativeFullLoaded() {
    Log::Info("[Native] - Inter - run IsNativeFullLoaded");
    if (!nativeAdUtils) {
        Log::Info("[NativeAd] nativeAdUtils=null, không thể load!");
        return false;
    }
    if (Ask("isNativeFullLoaded")) {
        return true;
    }
    Log::Info("[NativeAd] isNativeLoaded = false");
    // The query also starts a load. A waiting retry is cancelled first, so that it does not ask a
    // second time.
    CancelInvoke(RetryCall);
    LoadNativeAd();
    return false;
}

void NativeInterstitial::SetControlParram(bool v1, bool v2, bool v3, const std::string& ctaPos,
                                          const std::string& closeButtonSize) {
    Tell("setControlParams", v1, v2, v3, ctaPos);
    Tell("setCloseButtonSize", closeButtonSize);
}

void NativeInterstitial::ShowNativeFull(AdCallback done) {
    Log::Info("[Native] - Inter - ShowNativeFull");
    if (!nativeAdUtils) {
        // Answered at once, since no message will come to end the show.
        Call(done, true);
        return;
    }
    _nativeShowStartTime = Time().Now();
    Report().Show(true);
    ActionHelper::Ad_Impression(TypeAds::NativeInter);
    // The new callback and the wait are set up before the library is asked, so that its answer
    // finds them. A caller still waiting from an earlier show gets false, and gets it last, when
    // the new show has been requested.
    const AdCallback replaced = std::exchange(callback, std::move(done));
    _show.Begin([this] { OnShowUnanswered(); });
    Log::Info("[Native] - Inter - ShowNativeFull Done");
    Tell("showNativeFull", object().name);
    Call(replaced, false);
}

void NativeInterstitial::onLoadSuccess() {
    if (!Heard("onLoadSuccess")) {
        return;
    }
    ResetLoadingState();
    Report().Request(true, _nativeLoadStartTime);
    ActionHelper::Ad_LoadSuccess(TypeAds::NativeInter);
    retryCount = 0;
}

void NativeInterstitial::onLoadFail() {
    if (!Heard("onLoadFail")) {
        return;
    }
    ResetLoadingState();
    Report().Request(false, _nativeLoadStartTime);
    Log::Error("[NativeAd] onLoadFail retryCount={}", retryCount);
    // `retryCount` stays at the limit until a load succeeds, so each further failure raises the
    // event again.
    if (retryCount >= maxRetries) {
        Log::Error("[NativeAd] Đã hết retry, báo fail ra ngoài.");
        OnNativeLoadFailed.Raise();
    } else {
        RetryLoad();
    }
}

void NativeInterstitial::onAdShowFailed() {
    // A repeat stops at `Heard` and never reaches `_show`; `Finish` then has to accept the answer
    // before anything is reported.
    if (!Heard("onAdShowFailed") || !_show.Finish("show failure")) {
        return;
    }
    ResetLoadingState();
    Log::Info("[Native] - Inter - show failed ");
    Report().Show(false);
    ads::AnswerOnce(callback, true);
    // Takes the delayed, limited retry, whereas a close reloads on the next frame.
    RetryLoad();
}

void NativeInterstitial::onAdClosed() {
    if (!Heard("onAdClosed") || !_show.Finish("close")) {
        return;
    }
    Report().Complete(_nativeShowStartTime);
    ActionHelper::Ad_Show(TypeAds::NativeInter);
    ads::AnswerOnce(callback, true);
    StartRoutine(ReloadNextFrame());
}

void NativeInterstitial::OnShowUnanswered() {
    // The ad may still be on the screen, but whoever asked goes on; its close, should it come, is dropped.
    ads::AnswerOnce(callback, false);
    StartRoutine(ReloadNextFrame());
}

Routine NativeInterstitial::ReloadNextFrame() {
    co_await engine::NextFrame();
    CancelInvoke(RetryCall);
    LoadNativeAd();
}

void NativeInterstitial::OnAdPaidEvent(const std::string& message) {
    if (!Heard("OnAdPaidEvent " + message)) {
        return;
    }
    // A standard exception from parsing or from the revenue code is logged here and does not
    // travel up into the delivery of the message.
    try {
        if (const auto payment = ParsePayment(message, "[Native] - Inter - ")) {
            AdRevenue::OnNativeFullPaid(payment->revenue, payment->currency, message);
        }
    } catch (const std::exception& fault) {
        Log::Error("[NativeAd] OnAdPaidEvent exception: {}", fault.what());
    }
}

}  // namespace game
