#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/events/KilnSingleton.h"
#include "platform/ads/MobileAdsSdk.h"
#include "services/ads/SdkCall.h"

namespace game {

/// Owns the player's ad consent and the start of the ad SDKs. It reads the IAB TCF v2 strings that the consent form
/// leaves, shows the form when they hold no consent, and then, whatever the outcome, starts the SDKs in stages.
class QP_Ads : public KilnSingleton<QP_Ads> {
public:
    static constexpr const char* PURPOSE_CONSENT_KEY = "IABTCF_PurposeConsents";
    static constexpr const char* PURPOSE_LI_KEY = "IABTCF_PurposeLegitimateInterests";
    static constexpr const char* VENDOR_CONSENT_KEY = "IABTCF_VendorConsents";
    static constexpr const char* VENDOR_LI_KEY = "IABTCF_VendorLegitimateInterests";

    /// The mobile ads SDK has reported its start.
    bool isInitedComplete = false;

    /// Passes on what the strings say, and starts the ads if that is consent.
    void StartCMP();

    /// Game time stands still until the form has been answered. A consent service that leaves the step unanswered for
    /// the time limit of a call to an SDK, before its form is on the screen, ends it as a failure does. Of two requests
    /// at once, only the later is called back.
    void LevelShowCMP(Callback callback);

    /// Asks again where the rules apply and consent is missing, at most every 30 s.
    void CheckConsentReset();

    /// Only the first call acts.
    void InitAds();

    static bool IsCMPConsent();
    static bool CanShowAds();
    static bool CanShowPersonalizedAds();
    static int GetGDPRApplicability();

    /// Whether the character at `index`, counted from 1, is "1".
    static bool HasAttribute(std::string_view input, std::size_t index);

    // From the default shared preferences. A failure of the bridge is logged and reads as the default.
    static int GetInt(const std::string& key, int fallback);
    static float GetFloat(const std::string& key, float fallback);
    static std::string GetString(const std::string& key, const std::string& fallback);

protected:
    void OnFirstFrame() override { StartCMP(); }

private:
    void ResetCMP();
    void EndConsentFlow(const std::optional<platform::AdError>& error);
    void GiveUpConsentFlow();
    void ContinueLoading();
    void OnMobileAdsStarted(const std::vector<platform::AdapterStatus>& adapters);

    bool isInited = false;
    Callback callbackHideCMP;
    double timeCheckCMPReset = 0;
    SdkCall _consentStep{*this, "[CMP]"};
};

}  // namespace game
