#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Engine.h"
#include "core/events/KilnSingleton.h"

namespace engine {
class Fields;
}

namespace game {

struct ConfigData;

/// Where the region lookup asks, one address a service in `QP_CustomBidding::Endpoints` order; an empty one is skipped.
/// With none set, the region is "GLOBAL" and nothing leaves the machine.
struct RegionLookupSettings {
    std::vector<std::string> hosts;

    void Describe(engine::Fields& fields);
};

/// Adds up what ads earned in four tiers, learns the player's region once by looking up the address, and fires an
/// analytics event when a tier's total for that region first reaches its threshold, and for every revenue after that.
class QP_CustomBidding : public KilnSingleton<QP_CustomBidding> {
public:
    static constexpr std::string_view RegionUS = "US";
    static constexpr std::string_view RegionJP = "JP";
    static constexpr std::string_view RegionKR = "KR";
    static constexpr std::string_view RegionTW = "TW";
    static constexpr std::string_view RegionGlobal = "GLOBAL";
    static constexpr std::string_view KeyCountryCode = "CB_CountryCode";
    static constexpr std::string_view UserAgent = "Cluebloom/1.0";
    static constexpr double LookupTimeoutSeconds = 8;

    struct Gate {
        std::string PrefKey;
        std::string EventName;
        double (*Threshold)(const ConfigData& values) = nullptr;
        bool IsOpen = false;
    };

    struct Tier {
        std::string Name;
        std::string TotalKey;
        std::map<std::string, Gate, std::less<>> Gates;
        std::optional<std::string> FallbackRegion;
        double Total = 0;    ///< US dollars.
        double Pending = 0;  ///< Waiting for the region.
    };

    struct Endpoint {
        std::string_view pathAndQuery;
        std::string_view keyMarker;  ///< The text after which the country code stands.
    };

    static const std::array<Endpoint, 3> Endpoints;

    /// Revenue in US dollars; 0 or less counts nothing.
    void TrackRevenue(double revenue);

    /// The code after `marker` in `body`, trimmed and upper-cased; empty when there is none.
    static std::string ReadCountryCode(std::string_view body, std::string_view marker);

    /// "US", "JP", "KR" or "TW" as they are; anything else is "GLOBAL".
    static std::string RegionOf(std::string_view countryCode);

    [[nodiscard]] const std::string& region() const { return _region; }
    [[nodiscard]] const std::array<Tier, 4>& Tiers() const { return _tiers; }

private:
    void EnsureLoaded();
    void Process(Tier& tier, double amount);
    static void FireEvent(const Gate& gate, double amount);
    Routine DetectRegionThenFlush();
    void Flush();

    std::array<Tier, 4> _tiers = MakeTiers();
    bool _loaded = false;
    std::string _region;
    bool _detectingRegion = false;

    static std::array<Tier, 4> MakeTiers();
};

}  // namespace game
