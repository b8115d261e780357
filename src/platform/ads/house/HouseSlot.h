#pragma once

#include <functional>
#include <string>

#include "engine/tween/Tween.h"
#include "platform/ads/house/HouseAdView.h"
#include "platform/ads/house/HouseAds.h"

namespace platform {

/// The life of a house ad in one unit, from its load to its close, in whichever format and behind whichever SDK. It
/// behaves as the settings tell and never answers from within a call. A handler may destroy it.
class HouseSlot : public engine::Referable {
public:
    struct Handlers {
        engine::Callback loaded;
        std::function<void(const AdError&)> loadFailed;
        engine::Callback shown;
        std::function<void(const AdError&)> showFailed;
        std::function<void(double revenue)> paid;
        engine::Callback clicked;
        engine::Callback rewarded;
        engine::Callback minimized;
        engine::Callback closed;
    };

    HouseSlot(HouseAds& house, AdFormat format, std::string unit)
        : _house(house), _format(format), _unit(std::move(unit)) {}

    Handlers on;
    AdLayout layout;

    [[nodiscard]] const std::string& unit() const { return _unit; }
    [[nodiscard]] bool IsLoaded() const { return _loaded; }

    /// Does nothing while a load is under way.
    void Load();

    /// For a full-screen format: uses up the loaded ad.
    void ShowFullScreen();

    // For the formats that share the screen with the game. Such an ad is seen while it is both loaded and wanted, and
    // pays when it is first seen.
    void SetWanted(bool wanted);
    void Discard();

    /// Seconds from a failed load, or from an ad's first being seen, to the next load; 0 for never.
    void SetRefresh(float seconds);

private:
    [[nodiscard]] FormatBehaviour& behaviour() const { return _house.settings[_format]; }
    [[nodiscard]] HouseAds::UnitRecord& record() const { return _house.Record(_format, _unit); }

    void FinishLoad();
    [[nodiscard]] bool FindsAd() const;
    void OpenFullScreen(bool hadAd);
    void UpdateSharedView();
    bool OpenView();
    void RemoveView();
    void CountImpression();
    void HandleClosed();
    void ScheduleRefresh();
    void FailShow(const std::string& reason);

    template <class... Parameters, class... Args>
    void Tell(const std::function<void(Parameters...)>& handler, const Args&... args) const;

    HouseAds& _house;
    AdFormat _format;
    std::string _unit;
    bool _loaded = false;
    bool _wanted = false;
    float _refreshSeconds = 0;
    engine::tween::Tween _loading;
    engine::tween::Tween _refresh;
    engine::Ref<HouseAdView> _view;
};

}  // namespace platform
