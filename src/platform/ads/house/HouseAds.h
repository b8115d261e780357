#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/tween/Tween.h"
#include "platform/ads/AdRecords.h"
#include "platform/ads/house/HouseAdSettings.h"

namespace platform {

class HouseAdView;
struct Creative;
struct HouseAdCatalog;

/// The ad network of the desktop: made-up ads, drawn over the game, that stand behind every ad SDK's interface. Nothing
/// leaves the machine. This is what those SDKs' desktop forms share; the world owns it.
class HouseAds : public engine::Referable {
public:
    /// What a unit has done in this run, for the debugger and the inspector.
    struct UnitRecord {
        std::string state;
        int loads = 0;
        int impressions = 0;
        double revenue = 0;
    };

    /// Gives the world the house's mediation, mobile ads and consent SDKs, and its native-ad library.
    static HouseAds& Install(HouseAdSettings settings = {});

    /// The world's, installed with default settings if there is none.
    static HouseAds& Current();

    explicit HouseAds(HouseAdSettings initial) : settings(std::move(initial)) {}

    /// Read at every request, so they can be changed at any time.
    HouseAdSettings settings;

    /// Puts the next ad on the screen in a format's template. Throws `ContentError`.
    HouseAdView& OpenView(AdFormat format);

    /// The ads take turns. Throws `ContentError`.
    const Creative& NextCreative();

    /// One ad at a time may cover the screen.
    engine::Ref<HouseAdView> fullScreenView;

    UnitRecord& Record(AdFormat format, const std::string& unit) { return _records[{format, unit}]; }

    /// What all the units of a format have done in this run.
    [[nodiscard]] UnitRecord Total(AdFormat format) const;

    /// Shows `summary` and the records of the units that `listed` picks; or says why it cannot.
    std::optional<AdError> OpenReport(const std::string& title, const std::string& summary, bool (*listed)(AdFormat),
                                      engine::Callback closed);

private:
    std::map<std::pair<AdFormat, std::string>, UnitRecord> _records;
    engine::AssetRef<HouseAdCatalog> _catalog;  ///< Loaded for the first ad that is seen.
    std::size_t _viewCount = 0;
};

/// Calls `call` after `seconds` of real time, and never at once. It is dropped when `owner` ends first.
engine::tween::Tween AnswerLater(const engine::Referable& owner, float seconds, engine::Callback call);

/// Delivers an answer twice if so told, and on another thread if so told and allowed. That thread is waited for, which
/// keeps a run repeatable.
void Deliver(const Manners& manners, const engine::Callback& answer, bool threadAllowed = false);

}  // namespace platform
