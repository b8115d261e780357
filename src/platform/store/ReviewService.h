#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Fields.h"

namespace platform {

/// How a step of the store's review ends.
enum class ReviewErrorCode { NoError = 0, StoreNotFound, InvalidRequest, InternalError, ApiNotAvailable };

constexpr auto EnumNames(ReviewErrorCode /*unused*/) {
    using enum ReviewErrorCode;
    return engine::Names<ReviewErrorCode>({{"NoError", NoError},
                                           {"StoreNotFound", StoreNotFound},
                                           {"InvalidRequest", InvalidRequest},
                                           {"InternalError", InternalError},
                                           {"ApiNotAvailable", ApiNotAvailable}});
}

/// What the store hands out for one showing of its review sheet.
struct ReviewInfo {
    std::string page;  ///< Where the sheet leads.
};

using ReviewInfoRef = std::shared_ptr<const ReviewInfo>;

/// The store's in-app review: first ask for a review, then launch the sheet with what the answer gave. Either answer
/// may come at once or frames later, on the main thread.
class ReviewService {
public:
    ReviewService() = default;
    virtual ~ReviewService() = default;
    ReviewService(const ReviewService&) = delete;
    ReviewService& operator=(const ReviewService&) = delete;

    /// The one that the world was given, else the desktop's.
    static ReviewService& Current();

    /// The information is set only with `NoError`.
    virtual void RequestReviewFlow(std::function<void(ReviewErrorCode, ReviewInfoRef)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfoRef& info, std::function<void(ReviewErrorCode)> done) = 0;
};

}  // namespace platform
