/*
 * Keeps one banner view of the mobile ads SDK, 300 by 225 dp, centred near the bottom of the
 * screen, and shows or hides it on request. InitAds only chooses the key; the view is created and
 * its ad loaded when IsLoadBannerMrec or ShowMrec first finds none. A request that finds no view
 * is answered false and prepares a view for a later one. The remote switch is read again at each
 * of these steps, and whereShowMrec carries the place of the last show into the reports of the
 * load events.
 */
#include "services/ads/BannerMrec.h"

#include "core/config/ConfigData.h"
#include "platform/device/Device.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdReport.h"
#include "services/ads/AdSupport.h"
#include "services/project/DataInfoSDK.h"
#include "services/project/KeepObject.h"
#include "services/revenue/AdRevenue.h"
#include "services/revenue/AdjustTracking.h"

namespace game {
namespace {

// In dp.
constexpr int Width = 300;
constexpr int Height = 225;
// Space left free between the lower edge of the banner and the bottom of the screen.
constexpr int GapBelow = 75;

const auto registered = engine::ComponentType<BannerMrec>("BannerMrec");

// Screen sizes come in pixels while the SDK is given dp, and this factor converts between them. At
// 160 dp to the inch, a 320 dpi screen has 2 pixels per dp, so 300 dp are 600 pixels.
float PixelsPerDp() { return platform::Device::Current().dpi() / platform::DpRect::DpPerInch; }
float dpToPx(int dp) { return static_cast<float>(dp) * PixelsPerDp(); }
float ConvertPixelsToDP(float pixels) { return pixels / PixelsPerDp(); }

AdReport Report(std::string where) { return AdReport::OfMobileAds("banner_mrec", std::move(where)); }

// Sends an amount of 0, as these events mark moments and not income; income goes through OnAdPaid.
void Track(TypeTracking moment) { AdjustTracking::TrackingEvent(TypeAds::BannerMrec, moment, 0, "USD"); }

void MarkShowing(bool showing) {
    // The flag lives on KeepObject; without an instance the change is dropped.
    if (KeepObject* root = KeepObject::Instance()) {
        root->isMrecShowing = showing;
    }
}

/// Reads the remote switch, which counts as on without a holder, and logs what it found under `step`.
bool IsSwitchedOn(std::string_view step, std::string_view skippedCheck) {
    const ConfigData* remote = ads::RemoteIfAny();
    if (remote == nullptr) {
        Log::Warning("[MREC][{}] RemoteConfig.Instance is NULL — skipping {}.", step, skippedCheck);
        return true;
    }
    Log::Info("[MREC][{}] RemoteConfig.IsOnBannerMrec = {}", step, BoolText(remote->IsOnBannerMrec));
    return remote->IsOnBannerMrec;
}

}  // namespace

void BannerMrec::Init() {
    Log::Info("[MREC][Start] Called.");
    InitAds();
}

void BannerMrec::InitAds() {
    Log::Info("[MREC][InitAds] Called.");
    // When switched off, the key is not chosen and _adUnitId keeps its earlier value.
    if (!IsSwitchedOn("InitAds", "RemoteConfig check")) {
        Log::Warning("[MREC][InitAds] BLOCKED: IsOnBannerMrec = false in RemoteConfig.");
        return;
    }
    InitKey();
    // Load events are reported under this place until ShowView stores another.
    whereShowMrec = "Splash";
    Log::Info("[MREC][InitAds] Done. whereShowMrec = Splash");
}

void BannerMrec::InitKey() { _adUnitId = ads::ChooseKey("[MREC]", DataInfoSDK::GetInfo().keyBannerMrec); }

// More than a question: without a view it starts to create one and still returns false, so a later
// call can return true. True means only that a view exists, not that its ad has loaded.
bool BannerMrec::IsLoadBannerMrec() {
    Log::Info("[MREC][IsLoadBannerMrec] _bannerView is null = {}", BoolText(!_bannerView));
    if (_bannerView) {
        return true;
    }
    Log::Info("[MREC][IsLoadBannerMrec] _bannerView null → calling CreateBannerView(). Returning false.");
    CreateBannerView();
    return false;
}

void BannerMrec::CreateBannerView() {
    Log::Info("[MREC][CreateBannerView] Called. Key = {}", _adUnitId);
    // Checked here as well because IsLoadBannerMrec comes this way without asking the switch.
    // Without a remote configuration the view is created.
    if (const ConfigData* remote = ads::RemoteIfAny(); remote != nullptr && !remote->IsOnBannerMrec) {
        Log::Warning("[MREC][CreateBannerView][Android] BLOCKED: IsOnBannerMrec = false.");
        return;
    }
    Log::Info("[MREC][CreateBannerView][Android] Creating BannerView...");
    if (_bannerView) {
        Log::Info("[MREC][CreateBannerView][Android] Destroying existing _bannerView.");
        // The old view is released before its successor is created, so that two never exist side
        // by side.
        _bannerView.reset();
    }
    // Must run before the view is created, which takes xPosition and yPosition. The screen size is
    // read anew each time, but an existing view is not moved.
    ComputePosition();
    _bannerView = platform::MobileAdsSdk::Current().CreateBannerView(_adUnitId, {xPosition, yPosition, Width, Height});
    Log::Info("[MREC][CreateBannerView][Android] BannerView created. Loading ad with adUnitId = {}", _adUnitId);
    _mrecLoadStartTime = Time().Now();
    _bannerView->LoadAd();
    ListenToAdEvents();
}

// Works out the top left corner in pixels, then converts it to dp and cuts off the fraction. On a
// 1080 by 2400 screen with 3 pixels per dp the banner is 900 wide, so x is 90 pixels or 30 dp.
// Height and gap together take 900 pixels, so y is 1500 pixels or 500 dp.
void BannerMrec::ComputePosition() {
    const Vec2 screen = engine::CurrentWorld().screenSize();
    xPosition = static_cast<int>(ConvertPixelsToDP((screen.x - dpToPx(Width)) / 2));
    yPosition = static_cast<int>(ConvertPixelsToDP(screen.y - dpToPx(Height + GapBelow)));
    Log::Info("[MREC][CreateBannerView][Android] Screen={}x{} DPI={}", screen.x, screen.y,
              platform::Device::Current().dpi());
    Log::Info("[MREC][CreateBannerView][Android] adSize={}x{} dp → px={}x{}", Width, Height, dpToPx(Width),
              dpToPx(Height));
    Log::Info("[MREC][CreateBannerView][Android] Computed position: x={} y={} dp", xPosition, yPosition);
}

void BannerMrec::ListenToAdEvents() {
    Log::Info("[MREC][ListenToAdEvents] Registering banner ad events.");
    const auto note = [this](Event<>& event, std::string_view line) {
        // Captures the line as a view, which holds because the calls below pass literals.
        event.Subscribe(*this, [line] { Log::Info("{}", line); });
    };
    _bannerView->OnBannerAdLoaded.Subscribe(*this, &BannerMrec::OnBannerAdLoaded);
    _bannerView->OnBannerAdLoadFailed.Subscribe(*this, &BannerMrec::OnBannerAdLoadFailed);
    _bannerView->OnAdPaid.Subscribe(*this, &BannerMrec::OnAdPaid);
    note(_bannerView->OnAdImpressionRecorded, "[MREC][OnAdImpressionRecorded] Impression recorded.");
    note(_bannerView->OnAdClicked, "[MREC][OnAdClicked] Ad clicked.");
    note(_bannerView->OnAdFullScreenContentOpened, "[MREC][OnAdFullScreenContentOpened] Full screen opened.");
    note(_bannerView->OnAdFullScreenContentClosed, "[MREC][OnAdFullScreenContentClosed] Full screen closed.");
}

void BannerMrec::ShowMrec(const AdCallback& callback, const std::string& where) {
    Log::Info("[MREC][ShowMrec] Called. where = {}", where);
    Log::Info("[MREC][ShowMrec] Key đang dùng = {}", _adUnitId);
    Log::Info("[MREC][ShowMrec] _bannerView null = {}", BoolText(!_bannerView));
    Log::Info("[MREC][ShowMrec] IsHasInternet={}", BoolText(ActionHelper::IsHasInternet()));
    if (!ActionHelper::IsHasInternet()) {
        Log::Warning("[MREC][ShowMrec] BLOCKED: No internet connection.");
    } else if (!IsSwitchedOn("ShowMrec", "check")) {
        Log::Warning("[MREC][ShowMrec] BLOCKED: IsOnBannerMrec = false.");
    } else if (_bannerView) {
        ShowView(where);
        // The true answer says that Show was called on the view; it does not wait for an event
        // from the SDK.
        Call(callback, true);
    } else {
        Log::Warning("[MREC][ShowMrec] _bannerView is null → calling CreateBannerView(). Invoking callback(false).");
        Report(where).Show(false);
        // Only prepares the view. The request itself is reported as not shown and answered false,
        // and nothing shows the banner by itself once it has loaded.
        CreateBannerView();
        Call(callback, false);
    }
}

void BannerMrec::ShowView(const std::string& where) {
    // Set first, so that a load event arriving from now on is reported under the new place.
    whereShowMrec = where;
    ActionHelper::Ad_Show(TypeAds::BannerMrec, where);
    Track(TypeTracking::Show);
    MarkShowing(true);
    Log::Info("[MREC][ShowMrec] Calling _bannerView.Show(). whereShowMrec = {}", where);
    Report(where).Show(true);
    _bannerView->Show();
}

void BannerMrec::HideMrec() {
    Log::Info("[MREC][HideMrec] _bannerView null = {}", BoolText(!_bannerView));
    if (_bannerView) {
        // The view and its ad are kept, so the next ShowMrec can show them without a new load.
        _bannerView->Hide();
        Track(TypeTracking::Close);
        MarkShowing(false);
        Log::Info("[MREC][HideMrec] Hidden. isMrecShowing = false");
    }
}

void BannerMrec::DestroyMrec() {
    if (_bannerView) {
        Log::Info("[MREC][DestroyMrec] Destroying _bannerView.");
        // Afterwards ShowMrec and IsLoadBannerMrec find no view and start to create another, with
        // a new load.
        _bannerView.reset();
    }
}

void BannerMrec::OnBannerAdLoaded() {
    // The place is that of the last ShowView, not of the request that caused the load. If ShowMrec
    // finds no view for "Win" at the start, the load is still reported under "Splash".
    Report(whereShowMrec).Request(true, _mrecLoadStartTime);
    Log::Info("[MREC][OnBannerAdLoaded] Banner loaded successfully. key={} where={}", _adUnitId, whereShowMrec);
    Track(TypeTracking::Load);
    ActionHelper::Ad_Load(TypeAds::BannerMrec, whereShowMrec);
}

// The view stays held after a failure, so a _bannerView that is set does not prove that there is
// an ad in it. No new load is scheduled here.
void BannerMrec::OnBannerAdLoadFailed(const platform::AdError& error) {
    Report(whereShowMrec).Request(false, _mrecLoadStartTime);
    Log::Error("[MREC][OnBannerAdLoadFailed] Load FAILED. key={} error={}", _adUnitId, error.message);
}

void BannerMrec::OnAdPaid(const platform::AdValue& value) {
    Log::Info("[MREC][OnAdPaid] {} {}", value.micros, value.currencyCode);
    // The payment is passed on even when the view is already gone, then without response info.
    AdRevenue::OnMrecPaid(_adUnitId, value, _bannerView ? _bannerView->GetResponseInfo() : std::nullopt);
}

}  // namespace game
