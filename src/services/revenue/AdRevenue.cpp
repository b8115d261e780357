// PROVISIONAL
#include "services/revenue/AdRevenue.h"

#include "core/Engine.h"

namespace game {

void AdRevenue::OnMediationPaid(TypeAds type, const platform::AdInfo& ad) {
    Log::Info("TrackAdRevenue {} = {}", engine::NameOf(type), ad.revenue);
}

void AdRevenue::OnAppOpenPaid(const std::string& /*unit*/, const platform::AdValue& value,
                              const std::optional<platform::ResponseInfo>& /*response*/) {
    Log::Info("[AOA][TrackAdRevenue] rev = {}", value.Amount());
}

void AdRevenue::OnMrecPaid(const std::string& /*unit*/, const platform::AdValue& value,
                           const std::optional<platform::ResponseInfo>& /*response*/) {
    Log::Info("[MREC][OnAdPaid] TrackAdRevenue MREC rev={}", value.Amount());
}

void AdRevenue::OnNativeBannerPaid(double revenue, const std::string& /*currency*/, const std::string& /*message*/) {
    Log::Info("TrackAdRevenue native ads {}", revenue);
}

void AdRevenue::OnNativeCollapPaid(double /*revenue*/, const std::string& /*currency*/,
                                   const std::string& /*message*/) {}

void AdRevenue::OnNativeFullPaid(double revenue, const std::string& /*currency*/, const std::string& /*message*/) {
    Log::Info("[Native] - Inter - TrackAdRevenue native ads {}", revenue);
}

}  // namespace game
