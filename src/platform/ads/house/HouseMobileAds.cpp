/*
 * Puts app-open ads and rectangle banners of the mobile ads SDK on top of house slots. Each ad
 * owns its slot and translates the slot's handlers into the interface's events. Rectangles belong
 * to whoever created them, whereas app-open ads are also held in a list until their pending answer
 * has been given. That list is swept only when another app-open ad is loaded.
 */
#include "platform/ads/house/HouseMobileAds.h"

#include "platform/ads/house/HouseSlot.h"

namespace platform {
namespace {

constexpr float MillisecondsPerSecond = 1000;

/// An ad of the SDK over a slot, with the events that all its ads have.
template <class Interface>
class SlotAd : public Interface {
public:
    // The handlers capture `this`, so an ad must not be copied or moved once it is constructed.
    // Both kinds are created in place by make_shared.
    SlotAd(HouseAds& house, AdFormat format, const std::string& unit)
        : slot(house, format, unit), _network(house.settings.network) {
        slot.on.clicked = [this] { this->OnAdClicked.Raise(); };
        slot.on.paid = [this](double revenue) {
            // Rounded and not cut off, because a product that lands just under a whole number of
            // micros would otherwise lose one.
            this->OnAdPaid.Raise({std::llround(revenue * MicrosPerUnit), "USD", AdPrecision::Precise});
        };
    }

    // Gives nothing until `filled` is set, which the rectangle does in its own load handler and an
    // app-open ad through LoadAppOpenAd.
    [[nodiscard]] std::optional<ResponseInfo> GetResponseInfo() const override {
        if (!filled) {
            return std::nullopt;
        }
        return ResponseInfo{AdSource{_network, "house", _network, slot.unit()}, {{"mediation_group_name", _network}}};
    }

    HouseSlot slot;
    bool filled = false;

private:
    std::string _network;
};

class Rectangle : public SlotAd<BannerView> {
public:
    Rectangle(HouseAds& house, const std::string& unit, DpRect place) : SlotAd(house, AdFormat::Rectangle, unit) {
        slot.layout.place = place;
        slot.on.loaded = [this] {
            filled = true;
            OnBannerAdLoaded.Raise();
        };
        slot.on.loadFailed = [this](const AdError& error) { OnBannerAdLoadFailed.Raise(error); };
        slot.on.shown = [this] { OnAdImpressionRecorded.Raise(); };
    }

    void LoadAd() override { slot.Load(); }
    void Show() override { slot.SetWanted(true); }
    void Hide() override { slot.SetWanted(false); }
};

}  // namespace

class HouseMobileAds::OpenAd : public SlotAd<AppOpenAd> {
public:
    OpenAd(HouseAds& house, const std::string& unit) : SlotAd(house, AdFormat::AppOpen, unit) {
        slot.on.shown = [this] {
            OnAdImpressionRecorded.Raise();
            OnAdFullScreenContentOpened.Raise();
        };
        slot.on.showFailed = [this](const AdError& error) { Finish(OnAdFullScreenContentFailed, error); };
        slot.on.closed = [this] { Finish(OnAdFullScreenContentClosed); };
    }

    [[nodiscard]] bool CanShowAd() const override { return slot.IsLoaded(); }

    void Show() override {
        // From here until the show has failed or closed, the list must not let go of this ad.
        owesAnswer = true;
        slot.ShowFullScreen();
    }

    bool owesAnswer = true;

private:
    template <class Event, class... Args>
    void Finish(const Event& event, const Args&... args) {
        owesAnswer = true;  // The listener loads the next ad, which must not free this one under our feet.
        event.Raise(args...);
        owesAnswer = false;
    }
};

void HouseMobileAds::Initialize(Started done) {
    const float seconds = _house.settings.startSeconds;
    AnswerLater(*this, seconds, [this, seconds, done = std::move(done)] {
        _started = true;
        // The delay is reported as the latency: 0.5 seconds become 500. It was captured with the
        // call, so it matches the wait even if the settings have changed since.
        const auto latency = static_cast<int>(seconds * MillisecondsPerSecond);
        engine::Call(done, std::vector<AdapterStatus>{{_house.settings.network, "Ready", latency, "Test ads"}});
    });
}

void HouseMobileAds::LoadAppOpenAd(const std::string& unit, AppOpenLoaded done) {
    // Frees the ads that nobody but this list holds and that owe no answer. A new ad starts out
    // owing one, so an ad that is still loading survives even when the game holds no reference to
    // it.
    std::erase_if(_openAds, [](const auto& ad) { return ad.use_count() == 1 && !ad->owesAnswer; });
    const std::shared_ptr<OpenAd>& ad = _openAds.emplace_back(std::make_shared<OpenAd>(_house, unit));
    // The handler lives in the ad's own slot, where a shared pointer would keep the ad alive for
    // ever. The lock succeeds because the list holds the ad while its answer is owed. The local
    // reference then protects the ad during `done`, which may start another load and so another
    // sweep.
    const auto finish = [weak = std::weak_ptr(ad), done = std::move(done)](bool filled, const AdError& error) {
        const std::shared_ptr<OpenAd> loaded = weak.lock();
        loaded->filled = filled;
        loaded->owesAnswer = false;
        engine::Call(done, filled ? loaded : nullptr, error);
    };
    ad->slot.on.loaded = [finish] { finish(true, {}); };
    ad->slot.on.loadFailed = [finish](const AdError& error) { finish(false, error); };
    ad->slot.Load();
}

std::shared_ptr<BannerView> HouseMobileAds::CreateBannerView(const std::string& unit, DpRect place) {
    return std::make_shared<Rectangle>(_house, unit, place);
}

void HouseMobileAds::OpenAdInspector(std::function<void(const std::optional<AdError>&)> closed) {
    const auto isOurs = [](AdFormat format) {
        return format != AdFormat::Interstitial && format != AdFormat::Rewarded && format != AdFormat::Banner;
    };
    const std::optional<AdError> error =
        _house.OpenReport("Ad Inspector", _started ? "SDK: started" : "SDK: not started", isOurs,
                          [closed] { engine::Call(closed, std::nullopt); });
    if (error) {
        AnswerLater(*this, 0, [closed = std::move(closed), error] { engine::Call(closed, error); });
    }
}

}  // namespace platform
