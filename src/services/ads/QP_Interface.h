#pragma once

#include <string>

#include "core/events/KilnSingleton.h"
#include "platform/store/ReviewService.h"
#include "services/ads/AdTypes.h"

namespace game {

/// The ad façade. It routes each request to the wrapper of its format, holds the flags that say whether an ad owns the
/// screen, and asks for the resume ad when the app comes back from the background. No pacing applies here.
class QP_Interface : public KilnSingleton<QP_Interface> {
public:
    /// A full-screen ad flow owns the screen; whoever runs one sets and clears it.
    bool IsShowingAd = false;

    /// A native full-screen ad is up: no banner and no app-open ad may show.
    bool IsShowingNativeAd = false;

    /// Set when start-up hands over.
    bool IsResumeEnabled = false;

    /// Held while the mediation SDK's own app-open ad is being shown.
    bool isShowingResumeAd = false;

    /// Answers true also when the location has no interstitial, and false when none is ready.
    void ShowInter(AdCallback callback, LocationRemoteInter location);
    void ShowInterNative(AdCallback callback, LocationRemoteInter location);
    void ShowNativeNative(AdCallback callback, LocationRemoteInter location);
    void ShowInterNormal(AdCallback callback, LocationRemoteInter location);

    void ShowAppOpenAd(AdCallback callback);

    /// Answers whether the reward was earned.
    void ShowReward(const std::string& where, AdCallback callback);

    void ShowBanner();
    void HideBanner();
    void DestroyBanner();

    [[nodiscard]] bool IsAnyAdShowing() const;

    void TriggerResumeAd();

    // The store's review sheet, asked for when the façade starts and shown on request; when the store cannot help, its
    // page opens instead. The rating prompt of the between-level screen has a review of its own.

    /// Owns the screen, so that no app-open or resume ad comes in, until the review has ended.
    void RateAndReview();

    /// With `force`, a failed request opens the store's page.
    Routine InitReview(bool force);
    Routine LaunchReviewAndUnlock();
    Routine LaunchReview();

    /// Lets go of the screen after `delay` seconds of real time.
    Routine UnlockAfterDelay(float delay);
    static void DirectlyOpen();

    /// What the request at start obtained, until a launch uses it.
    [[nodiscard]] bool HasReviewInfo() const { return static_cast<bool>(_playReviewInfo); }

    /// False when an attempt at a resume ad is already running.
    bool TryLockResumeAd() { return !std::exchange(_isShowingResumeAd, true); }
    void UnlockResumeAd() { _isShowingResumeAd = false; }

protected:
    void OnFirstFrame() override;
    void OnAppPause(bool paused) override;

private:
    static constexpr double MinBackgroundSeconds = 10;
    static constexpr double PostAdCooldownSeconds = 3;
    static constexpr double Never = -1;

    void RecordBackground();
    void CheckAndTriggerResumeAd();
    void OnResumeAdDone(bool shown);

    // Both in real time.
    double _backgroundTime = Never;
    double _postAdCooldownUntil = Never;
    bool _isShowingResumeAd = false;

    platform::ReviewService* _reviewManager = nullptr;  ///< The world's, for the run.
    platform::ReviewInfoRef _playReviewInfo;
    engine::RoutineHandle _reviewRequest;
};

}  // namespace game
