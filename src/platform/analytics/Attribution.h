#pragma once

#include <functional>
#include <optional>
#include <string>

namespace platform {

/// What one impression earned, as the attribution service records it.
struct AttributionAdRevenue {
    std::string source;  ///< Which ad SDK paid, such as "admob_sdk".
    double revenue = 0;
    std::string currency;
    std::optional<std::string> network;
    std::optional<std::string> unit;
    std::optional<std::string> placement;
};

/// The service that tells which campaign brought an install. A world may have none.
class Attribution {
public:
    Attribution() = default;
    virtual ~Attribution() = default;
    Attribution(const Attribution&) = delete;
    Attribution& operator=(const Attribution&) = delete;

    /// Answers on the main thread, or never.
    virtual void RequestDeviceId(std::function<void(const std::string& id)> answer) = 0;

    virtual void TrackAdRevenue(const AttributionAdRevenue& record) = 0;
};

}  // namespace platform
