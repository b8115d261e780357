#pragma once

#include <optional>
#include <string>

#include "platform/ads/AdRecords.h"
#include "services/ads/AdTypes.h"

namespace game {

/// Passes what an impression earned on to the services that count it; which those are depends on the format.
class AdRevenue {
public:
    static void OnMediationPaid(TypeAds type, const platform::AdInfo& ad);

    static void OnAppOpenPaid(const std::string& unit, const platform::AdValue& value,
                              const std::optional<platform::ResponseInfo>& response);
    static void OnMrecPaid(const std::string& unit, const platform::AdValue& value,
                           const std::optional<platform::ResponseInfo>& response);

    // `message` is the native-ad library's own, from which the other two were read.
    static void OnNativeBannerPaid(double revenue, const std::string& currency, const std::string& message);
    static void OnNativeCollapPaid(double revenue, const std::string& currency, const std::string& message);
    static void OnNativeFullPaid(double revenue, const std::string& currency, const std::string& message);
};

}  // namespace game
