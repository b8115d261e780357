/*
 * Offers the house's slots through the mediation interface, with one object for each full-screen
 * format and one for the banner. Each of these owns a Units, which creates a slot the first time a
 * unit is addressed and turns the slot's handlers into the interface's events. Calls go down from
 * the game to the slot, and answers come back up as events that carry an AdInfo. The SDK counts as
 * started only once the delay after Initialize has passed.
 */
#include "platform/ads/house/HouseMediation.h"

#include "engine/base/Log.h"
#include "platform/ads/house/HouseSlot.h"
#include "platform/device/Device.h"

namespace platform {

/// The slots of one format, each wired to the events that all formats have.
class HouseMediation::Units {
public:
    // Only stores the references, because it runs while the SDK and the owner of the events are
    // still being constructed.
    Units(HouseMediation& sdk, AdFormat format, std::string formatLabel, MediatedEvents& events)
        : _sdk(sdk), _format(format), _formatLabel(std::move(formatLabel)), _events(events) {}

    [[nodiscard]] bool started() const { return _sdk._started; }
    [[nodiscard]] HouseAdSettings& settings() const { return _sdk._house.settings; }

    [[nodiscard]] AdInfo Info(const std::string& unit) const {
        return {unit, _formatLabel, settings().network, "", "house", settings()[_format].revenue};
    }

    // Looks the unit up without creating it, so asking about an unknown unit gives false and
    // leaves no slot behind.
    [[nodiscard]] bool IsLoaded(const std::string& unit) const {
        const auto found = _slots.find(unit);
        return found != _slots.end() && found->second.IsLoaded();
    }

    // Creates the slot on first use and wires its common handlers just that once. The map never
    // moves its elements, so the returned reference stays valid when other units are added.
    HouseSlot& operator[](const std::string& unit) {
        const auto [found, isNew] = _slots.try_emplace(unit, _sdk._house, _format, unit);
        if (HouseSlot::Handlers& on = found->second.on; isNew) {
            on.loaded = Raiser(_events.OnLoaded, unit);
            on.clicked = Raiser(_events.OnClicked, unit);
            // The amount is dropped here because Info reads the format's revenue from the same
            // settings that every event reports.
            on.paid = [raise = Raiser(_events.OnRevenuePaid, unit)](double /*revenue*/) { raise(); };
            on.loadFailed = [this, unit](const AdError& error) {
                // Nothing was filled, so the network fields stay empty and the revenue is 0.
                _events.OnLoadFailed.Raise({unit, _formatLabel, "", "", "", 0}, error);
            };
        }
        return found->second;
    }

    // The info is built when the event is raised and not when the handler is made, so a change of
    // the settings shows in the next event. The handler keeps `this` and the event by reference,
    // so a Units must stay where it was constructed.
    engine::Callback Raiser(engine::Event<const AdInfo&>& event, const std::string& unit) const {
        return [this, &event, unit] { event.Raise(Info(unit)); };
    }

private:
    HouseMediation& _sdk;
    AdFormat _format;
    std::string _formatLabel;
    MediatedEvents& _events;
    std::map<std::string, HouseSlot> _slots;
};

class HouseMediation::FullScreen : public MediatedFullScreen {
public:
    FullScreen(HouseMediation& sdk, AdFormat format, std::string label)
        : _units(sdk, format, std::move(label), *this) {}

    /// The house never retries a load by itself, which is all that the game asks for.
    void SetExtraParameter(const std::string& /*unit*/, const std::string& /*key*/,
                           const std::string& /*value*/) override {}

    /// A load before the SDK's start is lost.
    void Load(const std::string& unit) override {
        if (_units.started()) {
            _units[unit].Load();
        }
    }

    [[nodiscard]] bool IsReady(const std::string& unit) const override { return _units.IsLoaded(unit); }

    void Show(const std::string& unit) override {
        HouseSlot& slot = _units[unit];
        // These handlers are in place before the slot is asked to show, so that its outcome has a
        // listener. They are set again on each show, with the same effect for the same unit.
        slot.on.shown = _units.Raiser(OnDisplayed, unit);
        slot.on.rewarded = _units.Raiser(OnRewardReceived, unit);
        slot.on.closed = _units.Raiser(OnHidden, unit);
        slot.on.showFailed = [this, unit](const AdError& error) { OnDisplayFailed.Raise(_units.Info(unit), error); };
        slot.ShowFullScreen();
    }

private:
    Units _units;
};

/// A show that comes before the banner's creation is kept for it.
class HouseMediation::Banner : public MediatedBanner {
public:
    explicit Banner(HouseMediation& sdk) : _units(sdk, AdFormat::Banner, "BANNER", *this) {}

    void Create(const std::string& unit, BannerPosition /*position*/) override {
        // The refresh interval is set before the first load. Show and Hide use the same lookup,
        // which is why a wish to show can reach a slot ahead of this call.
        _units[unit].SetRefresh(_units.settings().bannerRefreshSeconds);
        Load(unit);
    }

    void Load(const std::string& unit) override { _units[unit].Load(); }
    void Show(const std::string& unit) override { _units[unit].SetWanted(true); }
    void Hide(const std::string& unit) override { _units[unit].SetWanted(false); }
    void Destroy(const std::string& unit) override { _units[unit].Discard(); }

    /// The strip is anchored to the bottom edge, and nothing here pushes it away.
    void UpdatePosition(const std::string& /*unit*/, BannerPosition /*position*/) override {}

private:
    Units _units;
};

HouseMediation::HouseMediation(HouseAds& house)
    : _house(house),
      _interstitial(std::make_unique<FullScreen>(*this, AdFormat::Interstitial, "INTER")),
      _rewarded(std::make_unique<FullScreen>(*this, AdFormat::Rewarded, "REWARDED")),
      _appOpen(std::make_unique<FullScreen>(*this, AdFormat::AppOpen, "APPOPEN")),
      _banner(std::make_unique<Banner>(*this)) {}

// Defined here, where FullScreen and Banner are complete types; the header only declares them, and
// the unique pointers need the full types to delete them.
HouseMediation::~HouseMediation() = default;

MediatedFullScreen& HouseMediation::interstitial() { return *_interstitial; }
MediatedFullScreen& HouseMediation::rewarded() { return *_rewarded; }
MediatedFullScreen& HouseMediation::appOpen() { return *_appOpen; }
MediatedBanner& HouseMediation::banner() { return *_banner; }

void HouseMediation::Initialize(const std::string& /*sdkKey*/) {
    AnswerLater(*this, _house.settings.startSeconds, [this] {
        _started = true;
        OnInitialized.Raise();
    });
}

std::string HouseMediation::countryCode() const { return Device::Current().facts().Region(); }

void HouseMediation::ShowMediationDebugger() {
    const std::string_view consent = _hasUserConsent ? (*_hasUserConsent ? "given" : "not given") : "not set";
    std::string summary = fmt::format("SDK: {}\nUser consent: {}", _started ? "started" : "not started", consent);
    // Lists the names of the parameters but not their values.
    for (const auto& parameter : _parameters) {
        summary += "\nParameter set: " + parameter.first;
    }
    // OpenAdInspector filters by the exact opposite, so each format appears in one of the two
    // reports and in no other.
    const auto isMediated = [](AdFormat format) {
        return format == AdFormat::Interstitial || format == AdFormat::Rewarded || format == AdFormat::Banner;
    };
    if (const std::optional<AdError> error = _house.OpenReport("Mediation Debugger", summary, isMediated, {})) {
        engine::Log::Error("{}", error->message);
    }
}

}  // namespace platform
