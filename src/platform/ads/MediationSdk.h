#pragma once

#include <string>

#include "engine/base/Event.h"
#include "platform/ads/AdRecords.h"

namespace platform {

/// What every format of the mediation SDK reports.
struct MediatedEvents {
    engine::Event<const AdInfo&> OnLoaded;
    engine::Event<const AdInfo&, const AdError&> OnLoadFailed;  ///< The info holds only the unit and its format.
    engine::Event<const AdInfo&> OnClicked;
    engine::Event<const AdInfo&> OnRevenuePaid;
};

/// A full-screen format of the mediation SDK. A unit holds at most one ad, which a show uses up.
class MediatedFullScreen : public MediatedEvents {
public:
    virtual ~MediatedFullScreen() = default;

    virtual void SetExtraParameter(const std::string& unit, const std::string& key, const std::string& value) = 0;
    virtual void Load(const std::string& unit) = 0;
    [[nodiscard]] virtual bool IsReady(const std::string& unit) const = 0;
    virtual void Show(const std::string& unit) = 0;

    engine::Event<const AdInfo&> OnDisplayed;
    engine::Event<const AdInfo&, const AdError&> OnDisplayFailed;
    engine::Event<const AdInfo&> OnRewardReceived;
    engine::Event<const AdInfo&> OnHidden;  ///< That of an interstitial may be raised on the SDK's own thread.
};

enum class BannerPosition { BottomCenter };

/// The mediation SDK's banners. One that is created stays hidden until shown, and loads and refreshes by itself.
class MediatedBanner : public MediatedEvents {
public:
    virtual ~MediatedBanner() = default;

    virtual void Create(const std::string& unit, BannerPosition position) = 0;
    virtual void Load(const std::string& unit) = 0;
    virtual void Show(const std::string& unit) = 0;
    virtual void Hide(const std::string& unit) = 0;
    virtual void Destroy(const std::string& unit) = 0;
    virtual void UpdatePosition(const std::string& unit, BannerPosition position) = 0;
};

/// The ad mediation SDK: interstitial, rewarded and banner ads. The world owns it. It never answers from within a call,
/// and answers on the main thread unless an event says otherwise.
class MediationSdk {
public:
    virtual ~MediationSdk() = default;

    /// The one that the world was given, else house ads with default settings.
    static MediationSdk& Current();

    virtual void SetExtraParameter(const std::string& key, const std::string& value) = 0;
    virtual void SetHasUserConsent(bool consented) = 0;

    virtual void Initialize(const std::string& sdkKey) = 0;
    engine::Event<> OnInitialized;

    [[nodiscard]] virtual std::string countryCode() const = 0;

    virtual MediatedFullScreen& interstitial() = 0;
    virtual MediatedFullScreen& rewarded() = 0;
    virtual MediatedFullScreen& appOpen() = 0;
    virtual MediatedBanner& banner() = 0;

    virtual void ShowMediationDebugger() = 0;
};

}  // namespace platform
