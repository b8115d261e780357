#pragma once

#include <string>

#include "engine/base/Clock.h"
#include "platform/ads/AdRecords.h"
#include "services/ads/AdTypes.h"

namespace game {

/// An ad as the analytics recorder names it, and the three moments of it that are recorded. Without a recorder they
/// are skipped.
struct AdReport {
    std::string format;
    std::string network;
    std::string adPlatform;
    std::string position;

    /// An interstitial or rewarded ad that a network has filled.
    static AdReport Mediated(TypeAds type, const platform::AdInfo& ad, std::string position);

    /// A banner, or a load that no network has filled: the platform is the mediation SDK itself.
    static AdReport OfMediation(TypeAds type, std::string network, std::string position);

    /// An ad of the mobile ads SDK or of the native-ad library.
    static AdReport OfMobileAds(std::string format, std::string position);

    void Request(bool loaded, engine::WallTime loadStart) const;
    void Show(bool shown, double revenue = 0) const;
    void Complete(engine::WallTime showStart, bool watchedToEnd = true) const;
};

}  // namespace game
