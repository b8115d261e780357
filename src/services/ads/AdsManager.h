#pragma once

#include <string>

#include "core/events/Singleton.h"
#include "services/ads/AdTypes.h"

namespace game {

/// Decides about the ads that no button asks for: the project's switch for ads, the gates counted in days from the
/// install, the start of the in-scene placements and the resume ad. It lives in the first scene.
class AdsManager : public Singleton<AdsManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Core.AdsManager";

    /// The first true answer also saves the install day.
    bool IsAdsAllowed();
    [[nodiscard]] int DaysSinceInstall() const;
    [[nodiscard]] bool IsBannerDayAllowed() const;
    [[nodiscard]] bool IsInterDayAllowed() const;
    bool IsAdvertyAllowed();

    /// Only the first call acts.
    void InitAdverty();
    void ShutdownAdverty();

    /// `done` learns whether an ad was shown.
    void ShowResumeAdIfAllowed(AdCallback done);
    void ShowAoAIfAllowed(AdCallback callback);

    void ShowBannerIfAllowed();
    void ShowMrecForWinLose();
    void HideBanner();
    void DestroyBanner();

    void ShowInterNext(Callback done) { ShowInterAt(LocationRemoteInter::Win, std::move(done)); }
    void ShowInterRetry(Callback done) { ShowInterAt(LocationRemoteInter::Lose, std::move(done)); }
    void ShowRewardedHint(AdCallback callback);
    void ShowRewardedBooster(const std::string& boosterType, AdCallback callback);

private:
    static constexpr float AdvertyRemoteWaitSeconds = 8;

    Routine StartAdverty();
    Routine ShowResumeInter(AdCallback done);
    void ShowInterAt(LocationRemoteInter location, Callback done);

    bool _advertyInitStarted = false;
};

}  // namespace game
