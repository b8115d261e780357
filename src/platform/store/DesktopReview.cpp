/*
 * Serves store reviews on a desktop by way of the browser. The request looks up the store page's
 * address and hands it out as the info, and the launch opens what that info holds. Both call
 * `done` before they return.
 */
#include "platform/store/DesktopReview.h"

#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"

namespace platform {

// When the world holds no service yet, a `DesktopReview` is provided to it.
ReviewService& ReviewService::Current() {
    engine::World& world = engine::CurrentWorld();
    auto* given = world.Find<ReviewService>();
    return given != nullptr ? *given : world.Provide<ReviewService>(std::make_shared<DesktopReview>());
}

void DesktopReview::RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfoRef)> done) {
    std::string page = Device::Current().StorePageUrl();
    if (page.empty()) {
        done(ReviewErrorCode::StoreNotFound, nullptr);
        return;
    }
    done(ReviewErrorCode::NoError, std::make_shared<const ReviewInfo>(ReviewInfo{std::move(page)}));
}

void DesktopReview::LaunchReviewFlow(const ReviewInfoRef& info, std::function<void(ReviewErrorCode)> done) {
    if (!info) {
        done(ReviewErrorCode::InvalidRequest);
        return;
    }
    try {
        Device::Current().OpenUrl(info->page);
    } catch (const std::exception& error) {
        engine::Log::Warning("[Review] Cannot open the store page: {}", error.what());
        done(ReviewErrorCode::InternalError);
        return;
    }
    // Stands outside the `try`, so an exception thrown by `done` is not taken for a failed
    // opening.
    done(ReviewErrorCode::NoError);
}

}  // namespace platform
