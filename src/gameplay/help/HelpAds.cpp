/*
 * Runs a native full-screen ad as payment for a help, and records helps spent and earned. The
 * routine takes the screen, then checks frame by frame for a loaded ad. If one comes, its close
 * callback gives the screen back and calls `onClosed`; if the wait runs out, the routine itself
 * calls `onUnavailable`, gives the screen back and shows the toast.
 */
#include "gameplay/help/HelpAds.h"

#include "engine/ui/UiImage.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/QP_Interface.h"
#include "services/analytics/FirebaseEventParameter.h"
#include "services/project/KeepObject.h"
#include "shell/canvas/CanvasAllScene.h"

namespace game {
namespace {

constexpr double NativeWaitSeconds = 3;

// Each call needs one `ReleaseScreen` later, or the loading panel stays up and `IsShowingAd` stays
// set.
void TakeScreen() {
    if (const CanvasAllScene* canvas = CanvasAllScene::Instance()) {
        canvas->panelLoading->Show();
    }
    ActionHelper::HideBanner();
    QP_Interface::Instance().IsShowingAd = true;
}

void ReleaseScreen() {
    QP_Interface::Instance().IsShowingAd = false;
    if (const CanvasAllScene* canvas = CanvasAllScene::Instance()) {
        canvas->panelLoading->Hide();
        canvas->imgFullOverlay->object().SetActive(false);
    }
    ActionHelper::ShowBanner();
    AdsConfig::Instance().SetAdPlaying(true, "BANNER");
}

void ShowLoadedAd(KeepObject& ads, const NativeHelpAd& request) {
    if (request.hidesRectangles) {
        ads.HideAllBannerMrec();
    }
    // Set before the ad is shown, so that a callback arriving at once would still clear it last.
    QP_Interface::Instance().IsShowingNativeAd = true;
    // `onClosed` is copied because `request` belongs to the routine, which ends as soon as the ad
    // is up.
    ads.ShowNativeFull([onClosed = request.onClosed](bool /*shown*/) {
        QP_Interface::Instance().IsShowingNativeAd = false;
        // The screen is given back first, so the help starts without the loading panel over it.
        ReleaseScreen();
        Call(onClosed);
    });
    AdsConfig::Instance().SetAdPlaying(true, "NATIVE");
}

}  // namespace

void RecordHelpSpent(std::string_view help) {
    if (const auto* recorder = FirebaseEventParameter::Current()) {
        recorder->SpendResource(help, "1", "use", "ingame");
    }
}

void RecordHelpEarned(std::string_view help) {
    if (const auto* recorder = FirebaseEventParameter::Current()) {
        recorder->EarnResource(help, "1", "video", "ingame");
    }
}

Routine ShowNativeAdForHelp(NativeHelpAd request) {
    TakeScreen();
    for (double elapsed = 0;;) {
        // Looked up anew each frame, as the instance may be missing at first. The check precedes
        // any waiting, so an ad already loaded is shown without delay.
        if (KeepObject* ads = KeepObject::Instance(); ads != nullptr && ads->IsNativeFullLoaded()) {
            ShowLoadedAd(*ads, request);
            co_return;
        }
        elapsed += Time().deltaTime();
        if (engine::HasReached(elapsed, NativeWaitSeconds)) {
            break;
        }
        co_await engine::NextFrame();
    }
    Call(request.onUnavailable);
    ReleaseScreen();
    if (CanvasAllScene* canvas = CanvasAllScene::Instance()) {
        canvas->ShowNoti(request.failureToast);
    }
}

}  // namespace game
