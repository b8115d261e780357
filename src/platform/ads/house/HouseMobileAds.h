#pragma once

#include <memory>
#include <vector>

#include "platform/ads/MobileAdsSdk.h"
#include "platform/ads/house/HouseAds.h"

namespace platform {

/// The desktop form of the mobile ads SDK.
class HouseMobileAds : public MobileAdsSdk, public engine::Referable {
public:
    explicit HouseMobileAds(HouseAds& house) : _house(house) {}

    void Initialize(Started done) override;
    void SetAppPauseOnBackground(bool /*pause*/) override {}
    void LoadAppOpenAd(const std::string& unit, AppOpenLoaded done) override;
    std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, DpRect place) override;
    void OpenAdInspector(std::function<void(const std::optional<AdError>&)> closed) override;

private:
    class OpenAd;

    HouseAds& _house;
    bool _started = false;

    /// Keeps an ad alive while it loads or shows, whether or not the game still holds it.
    std::vector<std::shared_ptr<OpenAd>> _openAds;
};

}  // namespace platform
