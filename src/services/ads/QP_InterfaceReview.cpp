// The store's review sheet through the ad façade.
#include "platform/device/Device.h"
#include "services/ads/QP_Interface.h"

namespace game {
namespace {

/// Shared with the store, which may answer after the routine that asked has stopped.
struct ReviewAnswer {
    bool arrived = false;
    platform::ReviewErrorCode code = platform::ReviewErrorCode::NoError;
    platform::ReviewInfoRef info;
};

}  // namespace

// The handle is kept so that LaunchReview can stop this request if it is still waiting.
void QP_Interface::OnFirstFrame() { _reviewRequest = StartRoutine(InitReview(false)); }

Routine QP_Interface::InitReview(bool force) {
    if (_reviewManager == nullptr) {
        _reviewManager = &platform::ReviewService::Current();
    }
    const auto answer = std::make_shared<ReviewAnswer>();
    _reviewManager->RequestReviewFlow([answer](platform::ReviewErrorCode code, platform::ReviewInfoRef info) {
        *answer = {true, code, std::move(info)};
    });
    const ReviewAnswer& requested = *answer;
    // The predicate holds only a reference; it stays valid because this routine keeps its own
    // share of the answer while it waits.
    co_await engine::Until([&requested] { return requested.arrived; });
    if (requested.code == platform::ReviewErrorCode::NoError) {
        // Without force, a failed request just leaves this empty, and the next LaunchReview asks
        // again.
        _playReviewInfo = requested.info;
    } else if (force) {
        DirectlyOpen();
    }
}

void QP_Interface::RateAndReview() {
    // Set before the routine starts, and cleared only after LaunchReview has finished, whichever
    // way it ends.
    IsShowingAd = true;
    StartRoutine(LaunchReviewAndUnlock());
}

Routine QP_Interface::LaunchReviewAndUnlock() {
    co_await LaunchReview();
    IsShowingAd = false;
}

Routine QP_Interface::LaunchReview() {
    Log::Info("LaunchReview");
    if (!_playReviewInfo) {
        // Stopping the earlier wait leaves one routine to set the review info; a late reply to it
        // only fills its own answer object.
        _reviewRequest.Stop();
        co_await InitReview(true);
    }
    if (!_playReviewInfo) {
        co_return;
    }
    const auto answer = std::make_shared<ReviewAnswer>();
    _reviewManager->LaunchReviewFlow(_playReviewInfo, [answer](platform::ReviewErrorCode code) {
        *answer = {true, code, nullptr};
    });
    const ReviewAnswer& launched = *answer;
    co_await engine::Until([&launched] { return launched.arrived; });
    // Dropped whatever the launch reported, so the next launch has to request new info.
    _playReviewInfo = nullptr;
    if (launched.code != platform::ReviewErrorCode::NoError) {
        DirectlyOpen();
    }
}

Routine QP_Interface::UnlockAfterDelay(float delay) {
    co_await engine::RealSeconds(delay);
    IsShowingAd = false;
}

void QP_Interface::DirectlyOpen() {
    Log::Info("DirectlyOpen");
    platform::Device& device = platform::Device::Current();
    // A failure to open the page ends as a log line, so the launch that called this still runs to
    // its end.
    try {
        device.OpenUrl(device.StorePageUrl());
    } catch (const std::exception& error) {
        Log::Warning("[QP_Interface] Cannot open the store page: {}", error.what());
    }
}

}  // namespace game
