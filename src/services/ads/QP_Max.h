#pragma once

#include <optional>
#include <string>

#include "core/events/KilnSingleton.h"
#include "platform/ads/AdRecords.h"
#include "services/ads/AdTypes.h"
#include "services/ads/AdWaterfall.h"
#include "services/ads/BottomBanner.h"
#include "services/ads/SdkCall.h"

namespace game {

/// The wrapper of the ad mediation SDK. It keeps an interstitial and a rewarded ad loaded, shows them with game time
/// stopped, and answers each request at most once. It also owns the bottom banner.
class QP_Max : public KilnSingleton<QP_Max> {
public:
    /// The unit that start-up and the resume ad wait for, whichever tier is then shown.
    static constexpr const char* DefaultInterAdUnitIdMain = "house-interstitial-main";
    static bool IsDefaultInterstitialReady();

    /// An interstitial or rewarded ad is on screen, or about to be.
    bool isShowingNormalAd = false;

    /// An interstitial was asked to show, and the SDK has not yet said what became of it.
    bool isWaitingInterCallback = false;
    bool isShowingAOA = false;

    void Init();

    /// False at once when no tier is ready; otherwise true when the ad is over, or has failed or not shown in time.
    void ShowInterstitial(AdCallback callback, TypeAdsInter type);
    [[nodiscard]] bool IsInterstitialReady() const { return GetHighestReadyInterAdUnitId().has_value(); }
    [[nodiscard]] std::string GetInterAdUnitId() const;

    /// Waits a little for an ad when none is ready. A request that a later one replaces is answered false.
    void ShowRewardedAd(AdCallback callback);
    [[nodiscard]] bool IsRewardedAdReady() const { return GetHighestReadyRewardAdUnitId().has_value(); }

    void ShowBanner() { _banner.Show(); }
    void HideBanner() { _banner.Hide(); }
    void DestroyBanner() { _banner.Destroy(); }
    void LoadBanner() { _banner.Load(); }

    // The mediation SDK's own app-open ad. The game shows that of `AppOpenAdsManager` instead.
    void InitAOA();
    void ShowAdIfReady();

protected:
    void OnAppFocus(bool focused) override;

private:
    static constexpr int MaxInterRetries = 3;
    static constexpr int MaxRewardRetries = 3;
    static constexpr int RewardTierTimeout = 5;
    static constexpr float AdTimeout = 4;

    [[nodiscard]] TierUnits InterAdUnitIds() const;
    [[nodiscard]] TierUnits RewardAdUnitIds() const;
    [[nodiscard]] std::string GetTierName(const std::string& unit) const { return _interCycle.TierName(unit); }
    [[nodiscard]] std::string GetRewardTierName(const std::string& unit) const { return _rewardCycle.TierName(unit); }
    [[nodiscard]] std::optional<std::string> GetHighestReadyInterAdUnitId() const;
    [[nodiscard]] std::optional<std::string> GetHighestReadyRewardAdUnitId() const;

    void OnSdkInitialized();
    void InitKey();

    void InitializeInterstitialAds();
    void StartInterCycleFromHigh() { _interCycle.StartFromHigh(); }
    void OnInterLoaded(const platform::AdInfo& ad) { _interCycle.HandleLoaded(ad, _interShowPosition); }
    void OnInterLoadFailed(const platform::AdInfo& ad, const platform::AdError& error);
    void OnInterDisplayed(const platform::AdInfo& ad);
    void OnInterDisplayFailed(const platform::AdInfo& ad, const platform::AdError& error);
    void OnInterHidden(const platform::AdInfo& ad);
    void OnInterUnanswered();
    void RefuseInterstitial();
    void StartWaitAdCallback();
    void StopWaitAdCallback();
    Routine IE_WaitAdCallback();
    void LeaveInterstitial();
    void ConfigShowBannerAfterInter();
    void RunAfterShowStep();
    void ShowNativeAfterInter();
    void SetCallback(bool isDone);

    void InitializeRewardedAds();
    void StartRewardCycleFromHigh() { _rewardCycle.StartFromHigh(); }
    void ShowRewardedUnit(const std::string& unit);
    Routine WaitLoadingReward();
    Routine RestartRewardCycleAtEndOfFrame();
    void OnRewardLoaded(const platform::AdInfo& ad) { _rewardCycle.HandleLoaded(ad, _rewardShowPosition); }
    void OnRewardLoadFailed(const platform::AdInfo& ad, const platform::AdError& error);
    void OnRewardDisplayed(const platform::AdInfo& ad);
    void OnRewardReceived(const platform::AdInfo& ad);
    void OnRewardHidden(const platform::AdInfo& ad);
    void OnRewardDisplayFailed(const platform::AdInfo& ad, const platform::AdError& error);
    void OnRewardUnanswered();

    void OnAppOpenDisplayed(const platform::AdInfo& ad);
    void OnAppOpenDismissed(const platform::AdInfo& ad);
    void OnAppOpenDisplayFailed(const platform::AdInfo& ad, const platform::AdError& error);
    void LeaveAppOpen();

    void EnterFullScreen();
    void LeaveFullScreen();

    /// Hands on the revenue of a show's impression, which is paid once.
    static void PaidOnce(SdkCall& show, TypeAds type, const platform::AdInfo& ad);

    std::string InterAdUnitIdHigh = "house-interstitial-high";
    std::string InterAdUnitIdMedium = "house-interstitial-medium";
    std::string InterAdUnitIdMain = DefaultInterAdUnitIdMain;
    std::string RewardAdUnitIdHigh = "house-rewarded-high";
    std::string RewardAdUnitIdMedium = "house-rewarded-medium";
    std::string RewardAdUnitIdMain = "house-rewarded-main";
    std::string AppOpenAdUnitId = "house-app-open";

    AdWaterfall _interCycle{*this, {TypeAds::Inter, MaxInterRetries, [this] { return InterAdUnitIds(); }, {}}};
    std::string interCurrentTier = "none";
    TypeAdsInter typeAdsInter = TypeAdsInter::None;
    AdCallback CallbackInter;
    engine::WallTime _interShowStartTime;
    std::string _interShowPosition = "ingame";
    engine::RoutineHandle _displayGuard;
    SdkCall _interShow{*this, "[Inter]"};
    bool _interAfterShowDone = false;  ///< The after-show step runs once a show, whichever answer comes first.

    AdWaterfall _rewardCycle{
        *this, {TypeAds::Reward, MaxRewardRetries, [this] { return RewardAdUnitIds(); }, RewardTierTimeout}};
    std::string rewardCurrentTier = "none";
    bool isWatchedVideo = false;
    AdCallback RewardedCompleteCallback;
    engine::WallTime _rewardShowStartTime;
    std::string _rewardShowPosition = "ingame";
    engine::RoutineHandle _rewardWait;
    SdkCall _rewardShow{*this, "[Reward]"};

    BottomBanner _banner{*this};
};

}  // namespace game
