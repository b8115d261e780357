/*
 * Drives the library's native banner: `Init` passes the key, asks for the first load and switches
 * on automatic reloading, and the library reports back through the methods registered by name. A
 * load success renews the retries, a failure uses one up, and a payment goes on to the revenue
 * service if it is plausible.
 */
#include "services/ads/NativeBanner.h"

#include "services/ads/ActionHelper.h"
#include "services/project/DataInfoSDK.h"
#include "services/revenue/AdRevenue.h"

namespace game {
namespace {

/// US dollars. No banner earns this much in one impression, so such a report is not believed.
constexpr double ImplausibleRevenue = 0.1;

// Two of the messages have empty handlers: they are accepted by name and have no effect here.
const auto registered = engine::ComponentType<NativeBanner>("NativeBanner")
                            .Method("onLoadSuccess", &NativeBanner::onLoadSuccess)
                            .Method("onLoadFail", &NativeBanner::onLoadFail)
                            .Method("onAdLoading", [](NativeBanner& /*ignored*/) {})
                            .Method("onAdClosed", [](NativeBanner& /*ignored*/) {})
                            .Method("OnAdPaidEvent", &NativeBanner::OnAdPaidEvent);

}  // namespace

void NativeBanner::Init() {
    nativeKeys = DataInfoSDK::GetInfo().keyNativeBanner.InUse();
    CreateLibraryObject("com.velmora.sorrelkit.nativead.KilnNativeBanner");
    Log::Info("[Native] Banner Call Setup Native Key: {}", nativeKeys);
    SetUpKeys();
    LoadNativeBanner();
    Tell("setAutoReload", true);
}

void NativeBanner::LoadNativeBanner() {
    // Without the Java object `Tell` would do nothing, but the load would still be reported, hence
    // the check.
    if (nativeAdUtils) {
        ActionHelper::Ad_Load(TypeAds::NativeBanner);
        Tell("loadNativeBanner", object().name);
    }
}

void NativeBanner::SetTimeReloadBanner(const std::string& timeReloadInMillisecond) {
    Tell("setTimeReload", timeReloadInMillisecond);
}

void NativeBanner::ShowNativeBanner() {
    if (nativeAdUtils) {
        Log::Info("Show Native Banner");
        ActionHelper::Ad_Impression(TypeAds::NativeBanner);
        ActionHelper::Ad_Show(TypeAds::NativeBanner);
        Tell("showNativeBanner", object().name);
    }
}

void NativeBanner::DestroyNativeBanner() {
    Tell("hideNativeBanner");
    LoadNativeBanner();
}

void NativeBanner::onLoadSuccess() {
    if (!Heard("onLoadSuccess")) {
        return;
    }
    retryCount = 0;
    ActionHelper::Ad_LoadSuccess(TypeAds::NativeBanner);
}

void NativeBanner::onLoadFail() {
    if (!Heard("onLoadFail")) {
        return;
    }
    Retry(maxRetries, "LoadNativeBanner", [this] { LoadNativeBanner(); });
}

void NativeBanner::OnAdPaidEvent(const std::string& message) {
    // The payload is part of the text compared, so two payments in a row with different amounts
    // both count.
    if (!Heard("OnAdPaidEvent " + message)) {
        return;
    }
    // A revenue of 0.05 is passed on; 0.1 or more is dropped without a log line.
    if (const auto payment = ParsePayment(message); payment && payment->revenue < ImplausibleRevenue) {
        AdRevenue::OnNativeBannerPaid(payment->revenue, payment->currency, message);
    }
}

}  // namespace game
