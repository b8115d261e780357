#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "platform/ads/AdRecords.h"

namespace platform {

/// What the mobile ads SDK's ads have in common. Dropping an ad destroys it, also from within one of its events.
class MobileAd {
public:
    virtual ~MobileAd() = default;

    /// None until it has loaded.
    [[nodiscard]] virtual std::optional<ResponseInfo> GetResponseInfo() const = 0;

    engine::Event<const AdValue&> OnAdPaid;
    engine::Event<> OnAdImpressionRecorded;
    engine::Event<> OnAdClicked;
    engine::Event<> OnAdFullScreenContentOpened;
    engine::Event<> OnAdFullScreenContentClosed;
};

/// A loaded app-open ad, good for one show.
class AppOpenAd : public MobileAd {
public:
    [[nodiscard]] virtual bool CanShowAd() const = 0;
    virtual void Show() = 0;

    engine::Event<const AdError&> OnAdFullScreenContentFailed;
};

/// A banner at a place of the app's choice. It is on screen while it is both loaded and shown, and starts as neither.
class BannerView : public MobileAd {
public:
    virtual void LoadAd() = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;

    engine::Event<> OnBannerAdLoaded;
    engine::Event<const AdError&> OnBannerAdLoadFailed;
};

/// In dp, which are 1/160 inch, from the top left of the screen.
struct DpRect {
    static constexpr float DpPerInch = 160;

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

struct AdapterStatus {
    std::string name;
    std::string state;
    int latencyMs = 0;
    std::string description;
};

/// The mobile ads SDK: app-open ads and banner views. The world owns it. It answers on the main thread, and never from
/// within a call.
class MobileAdsSdk {
public:
    using Started = std::function<void(const std::vector<AdapterStatus>&)>;

    /// Gets the ad, or null and the reason.
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd>, const AdError&)>;

    virtual ~MobileAdsSdk() = default;

    /// The one that the world was given, else house ads with default settings.
    static MobileAdsSdk& Current();

    virtual void Initialize(Started done) = 0;

    /// An option that only iOS heeds.
    virtual void SetAppPauseOnBackground(bool pause) = 0;

    virtual void LoadAppOpenAd(const std::string& unit, AppOpenLoaded done) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& unit, DpRect place) = 0;

    /// `closed`, which may be unset, is called when the inspector closes, or with the reason why it did not open.
    virtual void OpenAdInspector(std::function<void(const std::optional<AdError>&)> closed) = 0;
};

}  // namespace platform
