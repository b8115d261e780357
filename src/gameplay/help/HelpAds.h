// What the hint and the search share when they are paid for with an item or an ad.
#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"

namespace game {

// `help` is "Hint" or "Search".
void RecordHelpSpent(std::string_view help);
void RecordHelpEarned(std::string_view help);

struct NativeHelpAd {
    std::string failureToast;
    bool hidesRectangles = false;  ///< The medium rectangles go when the ad comes.
    /// Grants the help once the ad has ended, however it ended: closed, failed to show, or given up when it did not
    /// end in time. It may outlive whoever asked.
    Callback onClosed;
    Callback onUnavailable;
};

/// Waits up to 3 s behind the spinner for a native full-screen ad. It ends when the ad is up or the wait has failed.
Routine ShowNativeAdForHelp(NativeHelpAd request);

}  // namespace game
