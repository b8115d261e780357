#pragma once

#include <chrono>
#include <memory>
#include <string>

#include "core/events/KilnSingleton.h"
#include "platform/ads/MobileAdsSdk.h"
#include "services/ads/AdTypes.h"
#include "services/ads/SdkCall.h"

namespace game {

/// Keeps one app-open ad of the mobile ads SDK loaded, and shows it when the ad façade asks. Game time runs on.
class AppOpenAdsManager : public KilnSingleton<AppOpenAdsManager> {
public:
    void Init();

    /// Drops the ad that is held. A failed load is tried again, without limit.
    void LoadAppOpenAd();
    [[nodiscard]] bool IsAdAvailable() const;

    /// Answers true when the ad has closed, and false when it could not be shown.
    void ShowAdIfAvailable(AdCallback done);

private:
    static constexpr std::chrono::hours APPOPEN_TIMEOUT{4};

    void InitKey();
    void OnLoadAnswered(int request, std::shared_ptr<platform::AppOpenAd> ad, const platform::AdError& error);
    void OnLoaded(std::shared_ptr<platform::AppOpenAd> ad);
    void OnLoadFailed(const platform::AdError& error);
    void RegisterEventHandlers();
    Routine IE_WaitShowAOA(AdCallback done);

    void OnAdPaid(const platform::AdValue& value);
    void OnAdFullScreenContentOpened();
    void OnAdFullScreenContentClosed();
    void OnAdFullScreenContentFailed(const platform::AdError& error);
    void OnShowUnanswered();
    void EndShow(bool shown, std::string bannerNote);

    std::string _adUnitId = "house-app-open";
    engine::WallTime appOpenExpireTime;
    std::shared_ptr<platform::AppOpenAd> appOpenAd;
    int retryAttemp_AOA = 0;
    AdCallback callback;
    engine::WallTime _aoaLoadStartTime;
    engine::WallTime _aoaShowStartTime;
    double _aoaLastRevenue = 0;
    int _loadRequests = 0;
    int _awaitedLoad = 0;  ///< The load whose answer is awaited; 0 for none.
    SdkCall _show{*this, "[AOA]"};
};

}  // namespace game
