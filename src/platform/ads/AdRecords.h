// What the ad SDKs say about an ad.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace platform {

inline constexpr double MicrosPerUnit = 1e6;

struct AdError {
    std::string message;
};

/// An ad of the mediation SDK.
struct AdInfo {
    std::string adUnitId;
    std::string adFormat;
    std::string networkName;
    std::string placement;
    std::string networkPlacement;
    double revenue = 0;  ///< US dollars.
};

enum class AdPrecision { Unknown, Estimated, PublisherProvided, Precise };

/// What an impression of the mobile ads SDK earned.
struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
    AdPrecision precision = AdPrecision::Unknown;

    [[nodiscard]] double Amount() const { return static_cast<double>(micros) / MicrosPerUnit; }
};

struct AdSource {
    std::string name;
    std::string id;
    std::string instanceName;
    std::string instanceId;
};

/// Where a loaded ad of the mobile ads SDK came from.
struct ResponseInfo {
    std::optional<AdSource> loadedAdapter;
    std::map<std::string, std::string> extras;
};

}  // namespace platform
