#pragma once

#include <string_view>

#include "services/ads/AdTypes.h"

namespace game {

enum class TypeTracking { Close = 0, Load = 1, Rev = 2, Show = 3 };

/// The hook at which the moments of an ad could become attribution events. The game defines no such event.
class AdjustTracking {
public:
    static void TrackingEvent(TypeAds /*type*/, TypeTracking /*moment*/, double /*revenue*/,
                              std::string_view /*currency*/) {}
};

}  // namespace game
