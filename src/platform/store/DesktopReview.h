#pragma once

#include "platform/store/ReviewService.h"

namespace platform {

/// A desktop has no review sheet: the store's page in the browser stands for it. Without a store in the settings there
/// is no page, and the request fails as it does on a phone without the store.
class DesktopReview : public ReviewService {
public:
    void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfoRef)> done) override;
    void LaunchReviewFlow(const ReviewInfoRef& info, std::function<void(ReviewErrorCode)> done) override;
};

}  // namespace platform
