/*
 * Routes each ad request to the wrapper that serves it, and times the resume ad. An interstitial
 * request is sorted first by the remote arm together with a native ad at hand, then by its
 * location; it ends in QP_Max::ShowInterstitial, with a type that decides what follows the ad, or
 * in an immediate answer. Pausing the app stores one background time, and coming back uses it up
 * and may trigger a resume ad, whose end starts a short cooldown. Both sides of the pause logic
 * depend on the flags that IsAnyAdShowing combines.
 */
#include "services/ads/QP_Interface.h"

#include "core/config/RemoteConfig.h"
#include "engine/base/CallStack.h"
#include "platform/device/Device.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdsManager.h"
#include "services/ads/QP_Max.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"

namespace game {
namespace {

// The arms of the remote `IndexAbTestNativeInter`.
constexpr int InterThenNative = 1;
constexpr int NativeThenNative = 2;

constexpr float RewardLeadSeconds = 1;

const auto registered = engine::ComponentType<QP_Interface>("QP_Interface");

bool IsNativeAtHand() {
    // The root is asked last and only when it exists, so disabled native ads or a missing root
    // simply count as no native ad at hand.
    KeepObject* root = KeepObject::Instance();
    return !ActionHelper::IsNativeDisabled() && root != nullptr && root->IsNativeFullLoaded();
}

bool IsNativeWin(LocationRemoteInter location) {
    return location == LocationRemoteInter::Win && RemoteConfig::Values().IsNativeInterWin;
}

}  // namespace

void QP_Interface::ShowInter(AdCallback callback, LocationRemoteInter location) {
    Log::Info("Show Inter");
    const int arm = RemoteConfig::Values().IndexAbTestNativeInter;
    // This is worked out before the arm is looked at, so the root is asked even when the arm uses
    // no native ad.
    const bool nativeAtHand = IsNativeAtHand();
    // Without a native ad at hand the arm does not matter: arm 2 goes to ShowNativeNative when one
    // is loaded, and to ShowInterNormal when none is.
    if (nativeAtHand && arm == NativeThenNative) {
        ShowNativeNative(std::move(callback), location);
    } else if (nativeAtHand && arm == InterThenNative) {
        ShowInterNative(std::move(callback), location);
    } else {
        ShowInterNormal(std::move(callback), location);
    }
}

void QP_Interface::ShowInterNative(AdCallback callback, LocationRemoteInter location) {
    Log::Info("ShowInterNative");
    // A Win that is refused here can still show an ad: with IsNativeInterWin off and InterWin on,
    // ShowInterNormal shows it as plain Inter.
    if (location == LocationRemoteInter::Loading || IsNativeWin(location)) {
        QP_Max::Instance().ShowInterstitial(std::move(callback), TypeAdsInter::Inter_Native);
    } else {
        ShowInterNormal(std::move(callback), location);
    }
}

void QP_Interface::ShowNativeNative(AdCallback callback, LocationRemoteInter location) {
    Log::Info("ShowNativeNative");
    // Unlike ShowInterNative, this does not take Loading, which falls through and is shown as
    // plain Inter.
    if (IsNativeWin(location)) {
        QP_Max::Instance().ShowInterstitial(std::move(callback), TypeAdsInter::Native_Native);
    } else {
        ShowInterNormal(std::move(callback), location);
    }
}

void QP_Interface::ShowInterNormal(AdCallback callback, LocationRemoteInter location) {
    Log::Info("ShowInterNormal");
    if (location == LocationRemoteInter::Loading ||
        (location == LocationRemoteInter::Win && RemoteConfig::Values().InterWin)) {
        QP_Max::Instance().ShowInterstitial(std::move(callback), TypeAdsInter::Inter);
    } else {
        Call(callback, true);
    }
}

void QP_Interface::ShowAppOpenAd(AdCallback callback) {
    Log::Info("ShowAppOpenAd");
    AppOpenAdsManager& appOpen = AppOpenAdsManager::Instance();
    if (IsAnyAdShowing()) {
        Log::Info("Is Showing Ad: {} | Is Normal Ad Showing: {}", BoolText(IsShowingAd),
                  BoolText(QP_Max::Instance().isShowingNormalAd));
        Call(callback, false);
    } else if (appOpen.IsAdAvailable()) {
        appOpen.ShowAdIfAvailable(std::move(callback));
    } else {
        // The caller is answered before the load is requested, so this request never waits for an
        // ad.
        Call(callback, false);
        appOpen.LoadAppOpenAd();
        AdsConfig::Instance().SetAdPlaying(true, "AOA");
    }
}

void QP_Interface::ShowReward(const std::string& /*where*/, AdCallback callback) {
    if (!platform::Device::Current().IsOnline()) {
        Log::Info("ko co internet");
        Call(callback, false);
        if (CanvasAllScene* canvas = CanvasAllScene::Instance()) {
            canvas->ShowNoti("No Internet");
        }
        return;
    }
    ads::ShowSpinner();
    Log::Info("loading in 1s");
    // The lambda owns the callback because ShowReward returns while the routine is still to run
    // it.
    const Callback show = [callback = std::move(callback)] { QP_Max::Instance().ShowRewardedAd(callback); };
    StartRoutine(ActionHelper::StartAction(show, RewardLeadSeconds, true));
}

void QP_Interface::ShowBanner() { QP_Max::Instance().ShowBanner(); }
void QP_Interface::HideBanner() { QP_Max::Instance().HideBanner(); }
void QP_Interface::DestroyBanner() { QP_Max::Instance().DestroyBanner(); }

bool QP_Interface::IsAnyAdShowing() const {
    const QP_Max& mediation = QP_Max::Instance();
    return IsShowingAd || mediation.isShowingNormalAd || mediation.isWaitingInterCallback;
}

void QP_Interface::OnAppPause(bool paused) {
    if (paused) {
        RecordBackground();
    } else {
        CheckAndTriggerResumeAd();
    }
}

void QP_Interface::RecordBackground() {
    const double now = Time().realTime();
    // Cleared first, so that a background ignored below cannot leave an older time for the return
    // to measure from.
    _backgroundTime = Never;
    // A resume ad that ends at 100 s sets the cooldown to 103 s; going to the background at 102 s
    // records nothing, so the return from it asks for no ad.
    if (now < _postAdCooldownUntil) {
        Log::Info("[ResumeAd] Background in post-ad cooldown — ignored (cooldown ends at {:.1f}s).",
                  _postAdCooldownUntil);
    } else if (IsAnyAdShowing()) {
        Log::Info("[ResumeAd] Background during ad — timer cleared.");
    } else {
        _backgroundTime = now;
        Log::Info("[ResumeAd] Background recorded: t={:.2f}s", now);
    }
}

void QP_Interface::CheckAndTriggerResumeAd() {
    if (_backgroundTime < 0) {
        Log::Info("[ResumeAd] Foreground — no valid background time (was showing ad), skip.");
        return;
    }
    // The exchange uses the time up, so a second return without a new background stops at the
    // check above.
    const double elapsed = Time().realTime() - std::exchange(_backgroundTime, Never);
    Log::Info("[ResumeAd] Foreground: elapsed={:.1f}s | IsResumeEnabled={} | _isShowingResumeAd={} | IsAnyAdShowing={}",
              elapsed, BoolText(IsResumeEnabled), BoolText(_isShowingResumeAd), BoolText(IsAnyAdShowing()));
    // Leaving at 50 s and returning at 57.5 s gives 7.5 s and is skipped; returning at 61 s gives
    // 11 s and goes on to the other checks.
    if (!engine::HasReached(elapsed, MinBackgroundSeconds)) {
        Log::Info("[ResumeAd] Skip — {:.1f}s < {}s required.", elapsed, MinBackgroundSeconds);
    } else if (!IsResumeEnabled) {
        Log::Info("[ResumeAd] Skip — IsResumeEnabled=false.");
    } else if (_isShowingResumeAd) {
        Log::Info("[ResumeAd] Skip — already showing a resume ad.");
    } else if (IsAnyAdShowing()) {
        Log::Info("[ResumeAd] Skip — another ad is showing.");
    } else {
        TriggerResumeAd();
    }
}

void QP_Interface::TriggerResumeAd() {
    // The lock is taken without being tested, since CheckAndTriggerResumeAd has already tested it.
    // It is released at once when there is no manager, otherwise in OnResumeAdDone.
    _isShowingResumeAd = true;
    Log::Info("[ResumeAd] === Triggering resume ad ===\n{}", engine::CallStack());
    AdsManager* manager = AdsManager::Instance();
    if (manager == nullptr) {
        UnlockResumeAd();
        return;
    }
    manager->ShowResumeAdIfAllowed([self = Ref(*this)](bool shown) { self->OnResumeAdDone(shown); });
}

void QP_Interface::OnResumeAdDone(bool shown) {
    UnlockResumeAd();
    _backgroundTime = Never;
    // The cooldown starts whether or not an ad was shown.
    _postAdCooldownUntil = Time().realTime() + PostAdCooldownSeconds;
    Log::Info("[ResumeAd] Done: shown={}. Post-ad cooldown until {:.1f}s", BoolText(shown), _postAdCooldownUntil);
    ads::HideSpinner();
}

}  // namespace game
