/*
 * Starts the foldable native banner on its first frame and asks for another after it is hidden,
 * folded or fails to load. The key string is a required field of the object, and `OnFirstFrame`
 * hands it over before the first load. Load failures share a limited number of delayed retries,
 * which a success renews.
 */
#include "services/ads/NativeCollap.h"

#include "engine/scene/MainThreadQueue.h"
#include "services/revenue/AdRevenue.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<NativeCollap>("NativeCollap")
                            .Method("onLoadSuccess", &NativeCollap::onLoadSuccess)
                            .Method("onLoadFail", &NativeCollap::onLoadFail)
                            .Method("onAdLoading", &NativeCollap::onAdLoading)
                            .Method("onAdClosed", &NativeCollap::onAdClosed)
                            .Method("onMinimize", &NativeCollap::onMinimize)
                            .Method("OnAdPaidEvent", &NativeCollap::OnAdPaidEvent);

}  // namespace

void NativeCollap::Describe(engine::Fields& fields) {
    NativeAd::Describe(fields);
    fields.Required("nativeKeys", nativeKeys);
}

void NativeCollap::OnFirstFrame() {
    Log::Info("Here1");
    // Creation comes first, as the keys and the load reach the library through the object made
    // here.
    CreateLibraryObject("com.velmora.sorrelkit.nativead.KilnNativeCollapse");
    Log::Info("Here2");
    Log::Info("Here3");
    SetUpKeys();
    LoadNativeCollap();
}

void NativeCollap::SetControlParram(bool v1, bool v2, bool v3, const std::string& ctaPos) {
    Tell("setControlParams", v1, v2, v3, ctaPos);
}

void NativeCollap::HideNativeCollap() {
    Tell("hideNativeCollapse");
    LoadNativeCollap();
}

void NativeCollap::onLoadSuccess() {
    if (!Heard("onLoadSuccess")) {
        return;
    }
    retryCount = 0;
    Log::Info("Tải xong quảng cáo collap");
}

void NativeCollap::onLoadFail() {
    if (!Heard("onLoadFail")) {
        return;
    }
    Log::Info("Không tải được quảng cáo collap");
    Retry(maxRetries, "LoadNativeCollap", [this] { LoadNativeCollap(); });
}

// These two only log, so they skip the repeat filter.
void NativeCollap::onAdLoading() { Log::Info("Đang tải quảng cáo collap"); }
void NativeCollap::onAdClosed() { Log::Info("Đóng quảng cáo collap"); }

void NativeCollap::onMinimize() {
    if (!Heard("onMinimize")) {
        return;
    }
    // The load is queued for the main thread, and the component may be destroyed before it runs.
    // The reference is tested at that point, where a captured `this` could dangle.
    engine::CurrentWorld().mainThread()->Post([self = Ref(*this)] {
        if (self) {
            self->LoadNativeCollap();
        }
    });
}

void NativeCollap::OnAdPaidEvent(const std::string& message) {
    if (!Heard("OnAdPaidEvent " + message)) {
        return;
    }
    // Unlike in `NativeBanner`, no upper limit is set on the revenue.
    if (const auto payment = ParsePayment(message)) {
        AdRevenue::OnNativeCollapPaid(payment->revenue, payment->currency, message);
    }
}

}  // namespace game
