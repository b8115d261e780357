#pragma once

#include <string>

#include "services/ads/AdTypes.h"
#include "services/ads/NativeAd.h"

namespace game {

struct InfoKey;

/// One native full-screen ad; the root object holds several. It stays inert where the region rule is false.
class NativeInterstitial : public NativeAd {
public:
    /// Raised for every load that fails once the retries are used up.
    Event<> OnNativeLoadFailed;

    void Describe(engine::Fields& fields) override;

    void Init(const InfoKey& key);
    void LoadNativeAd();

    /// Asking about an ad that is not loaded starts a load.
    bool IsNativeFullLoaded();

    /// Answers once: true when the ad closes or fails to show, or at once without a library object; false when the
    /// library has reported neither within the time limit of a show, or when another show takes its place.
    void ShowNativeFull(AdCallback done);
    void SetControlParram(bool v1, bool v2, bool v3, const std::string& ctaPos, const std::string& closeButtonSize);

    // The library's messages.
    void onLoadSuccess();
    void onLoadFail();
    void onAdShowFailed();
    void onAdClosed();
    void OnAdPaidEvent(const std::string& message);

private:
    static constexpr int maxRetries = 5;

    void ResetLoadingState();
    void RetryLoad();
    Routine ReloadNextFrame();
    void OnShowUnanswered();

    engine::WallTime _nativeLoadStartTime;
    engine::WallTime _nativeShowStartTime;
    bool isInitialized = false;
    double timeLoad = -1;           ///< Real time of the last load request.
    float coolDownTimeLoad = 0.9F;  ///< Least real time between two load requests.
    bool isNativeLoading = false;
    AdCallback callback;
    SdkCall _show{*this, "[NativeAd]"};
};

}  // namespace game
