#pragma once

#include <memory>
#include <string>

#include "core/Engine.h"
#include "platform/ads/MobileAdsSdk.h"
#include "services/ads/AdTypes.h"

namespace game {

/// The medium rectangle: one banner view of the mobile ads SDK, low on the screen. Screens reach it through
/// `KeepObject`. The first request only makes the view, and a load that fails is not tried again.
class BannerMrec : public engine::Component {
public:
    void Init();

    /// Whether the view exists; if not, it is made for the next time.
    bool IsLoadBannerMrec();

    /// Does not answer while the format is switched off.
    void ShowMrec(const AdCallback& callback, const std::string& where);
    void HideMrec();
    void DestroyMrec();

private:
    void InitAds();
    void InitKey();
    void CreateBannerView();
    void ComputePosition();
    void ListenToAdEvents();
    void ShowView(const std::string& where);
    void OnBannerAdLoaded();
    void OnBannerAdLoadFailed(const platform::AdError& error);
    void OnAdPaid(const platform::AdValue& value);

    std::shared_ptr<platform::BannerView> _bannerView;
    std::string _adUnitId = "house-mrec";

    // The top left corner in dp, from the top left of the screen.
    int xPosition = 0;
    int yPosition = 0;
    std::string whereShowMrec;
    engine::WallTime _mrecLoadStartTime;
};

}  // namespace game
