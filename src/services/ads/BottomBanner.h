#pragma once

#include <string>

#include "core/Engine.h"
#include "platform/ads/AdRecords.h"
#include "services/ads/SdkCall.h"

namespace game {

/// The mediation SDK's banner at the bottom centre of the screen: a member of `QP_Max`. The SDK loads and refreshes it
/// by itself; whether it may be seen is for the ad façade to say.
class BottomBanner {
public:
    explicit BottomBanner(engine::Component& owner) : _owner(owner) {}

    std::string BannerAdUnitId = "house-banner";

    void InitializeBannerAds();
    void Load();
    void Show() const;
    void Hide() const;
    void Destroy() const;

    /// The system's bars move while the app regains focus, so the banner is put back twice within the next second.
    void FixBannerPosition();

private:
    void OnBannerAdLoadedEvent(const platform::AdInfo& ad);
    void OnBannerAdFailedEvent();
    void OnBannerAdRevenuePaidEvent(const platform::AdInfo& ad);
    void RecordLoad(const std::string& network, bool loaded);
    void Place() const;
    Routine PlaceTwice();

    engine::Component& _owner;
    engine::WallTime _bannerLoadStartTime;  ///< Of the creation, the last explicit load or the last result.
    std::string _bannerLastNetwork;
    bool _paidForLoadedAd = true;           ///< An ad pays once, when it is first seen; none has loaded yet.
    RepeatFilter _loadAnswers{"[Banner]"};  ///< The SDK loads by itself, asked or not.
    engine::RoutineHandle _fixBannerCo;
};

}  // namespace game
