/*
 * Declares the mediation SDK that the house stands in for, whose format objects are created with
 * it and live as long as it does. The accessors return references to them, so callers must not
 * keep one beyond this object's life.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/MediationSdk.h"
#include "platform/ads/house/HouseAds.h"

namespace platform {

/// The desktop form of the mediation SDK. It mediates between one network, the house.
class HouseMediation : public MediationSdk, public engine::Referable {
public:
    explicit HouseMediation(HouseAds& house);
    ~HouseMediation() override;

    void SetExtraParameter(const std::string& key, const std::string& value) override { _parameters[key] = value; }
    // Stays without a value until this is first called, so that the debugger can tell "not set"
    // from "not given".
    void SetHasUserConsent(bool consented) override { _hasUserConsent = consented; }

    /// The house asks for no key.
    void Initialize(const std::string& sdkKey) override;
    [[nodiscard]] std::string countryCode() const override;

    MediatedFullScreen& interstitial() override;
    MediatedFullScreen& rewarded() override;
    MediatedFullScreen& appOpen() override;
    MediatedBanner& banner() override;

    void ShowMediationDebugger() override;

private:
    // Nested and private, so that they can use the SDK's private state, such as whether it has
    // started.
    class Units;
    class FullScreen;
    class Banner;

    HouseAds& _house;
    std::unique_ptr<FullScreen> _interstitial;
    std::unique_ptr<FullScreen> _rewarded;
    std::unique_ptr<FullScreen> _appOpen;
    std::unique_ptr<Banner> _banner;
    std::map<std::string, std::string> _parameters;
    std::optional<bool> _hasUserConsent;
    bool _started = false;
};

}  // namespace platform
