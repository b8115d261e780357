/*
 * Decides from the stored consent strings whether ads may run, asks the player where needed, and
 * starts the ad SDKs. StartCMP and LevelShowCMP both begin with IsCMPConsent; without consent,
 * LevelShowCMP stores its callback and ResetCMP opens the form with game time stopped. The SDK's
 * answers pass through MainThreadInvoker's queue to EndConsentFlow, while a step that runs out of
 * time ends in GiveUpConsentFlow. Both endings call the stored callback, restart time and reach
 * InitAds, where isInited lets only the first call through.
 */
#include "services/consent/QP_Ads.h"

#include <initializer_list>

#include "core/save/VariableSystem.h"
#include "engine/base/Text.h"
#include "platform/ads/ConsentSdk.h"
#include "platform/ads/MediationSdk.h"
#include "platform/device/JavaBridge.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdsManager.h"
#include "services/ads/QP_Max.h"
#include "services/consent/MainThreadInvoker.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

using platform::AdError;
using Purposes = std::initializer_list<std::size_t>;

constexpr std::size_t MobileAdsVendor = 755;
constexpr std::string_view MediationProvider = "2878";
constexpr int PrivateMode = 0;

/// Real time between two stages of the start, which keeps the SDKs from all loading at once.
constexpr float StageSeconds = 10;
constexpr double ConsentResetSeconds = 30;

const auto registered = engine::ComponentType<QP_Ads>("QP_Ads");

// The file name follows Android's rule for default preferences: package a.b reads
// "a.b_preferences". `getter` names the Java method and has to fit `Value`, since Android refuses
// to read a value as another type than it was stored in.
template <class Value>
Value GetValue(const std::string& key, const Value& fallback, std::string_view getter) {
    try {
        const platform::JavaRef activity = platform::JavaBridge::Current().CurrentActivity();
        const std::string name = activity->Call<std::string>("getPackageName") + "_preferences";
        const auto preferences = activity->Call<platform::JavaRef>("getSharedPreferences", name, PrivateMode);
        return preferences->Call<Value>(getter, key, fallback);
    } catch (const platform::JavaException& failure) {
        Log::Warning("[CMP] Cannot read {}: {}", key, failure.what());
        return fallback;
    }
}

/// What the strings grant to the mobile ads SDK's vendor.
struct Grants {
    // The strings are read afresh for each Grants, so a new answer counts from the next check on.
    // A missing string reads as empty, in which HasAttribute finds no grant, so absence counts as
    // refusal.
    std::string purposeConsent = QP_Ads::GetString(QP_Ads::PURPOSE_CONSENT_KEY, "");
    std::string purposeLI = QP_Ads::GetString(QP_Ads::PURPOSE_LI_KEY, "");
    bool hasVendorConsent = QP_Ads::HasAttribute(QP_Ads::GetString(QP_Ads::VENDOR_CONSENT_KEY, ""), MobileAdsVendor);
    bool hasVendorLI = QP_Ads::HasAttribute(QP_Ads::GetString(QP_Ads::VENDOR_LI_KEY, ""), MobileAdsVendor);

    [[nodiscard]] bool HasConsentFor(Purposes purposes) const {
        return hasVendorConsent && std::ranges::all_of(purposes, [this](std::size_t purpose) {
                   return QP_Ads::HasAttribute(purposeConsent, purpose);
               });
    }

    // Each purpose is settled by itself, so one may rest on legitimate interest and the next on
    // consent. Interest takes two grants, the vendor's and the purpose's.
    [[nodiscard]] bool HasConsentOrLegitimateInterestFor(Purposes purposes) const {
        return std::ranges::all_of(purposes, [this](std::size_t purpose) {
            return (hasVendorLI && QP_Ads::HasAttribute(purposeLI, purpose)) || HasConsentFor({purpose});
        });
    }

    // With both vendor grants present, purpose consents "1000000000" and interests "0100001011"
    // allow basic ads: purpose 1 has consent, and 2, 7, 9 and 10 have interest. Personalised ads
    // are refused, as 3 and 4 lack consent.
    [[nodiscard]] bool AllowAdsThatNeed(Purposes consented) const {
        constexpr std::size_t basicAds = 2;
        constexpr std::size_t measurement = 7;
        constexpr std::size_t statistics = 9;
        constexpr std::size_t development = 10;
        return HasConsentFor(consented) &&
               HasConsentOrLegitimateInterestFor({basicAds, measurement, statistics, development});
    }
};

// The purposes that legitimate interest cannot stand in for.
constexpr std::size_t Storage = 1;
constexpr std::size_t Profiling = 3;
constexpr std::size_t PersonalisedAds = 4;

/// The additional-consent string reads "version~consented.ids~dv.disclosed.ids", and only the first list is consent.
bool IsConsentedProvider(std::string_view additionalConsent, std::string_view provider) {
    // "2~2878.9~dv.5" has the consented ids 2878 and 9. In "2~dv.2878" the consented list is left
    // out and the disclosed one moves up to its place, so it must not be searched. Whole ids are
    // compared, so 12878 does not pass for 2878.
    const std::vector<std::string> sections = engine::text::Split(additionalConsent, '~');
    if (sections.size() < 2 || sections[1].starts_with("dv")) {
        return false;
    }
    const std::vector<std::string> consented = engine::text::Split(sections[1], '.');
    return std::ranges::find(consented, provider) != consented.end();
}

void RecordConsent(bool hasConsent) {
    platform::MediationSdk::Current().SetHasUserConsent(hasConsent);
    VariableSystem::SetIsHasUserConsent(hasConsent);
}

}  // namespace

int QP_Ads::GetInt(const std::string& key, int fallback) { return GetValue(key, fallback, "getInt"); }
float QP_Ads::GetFloat(const std::string& key, float fallback) { return GetValue(key, fallback, "getFloat"); }

std::string QP_Ads::GetString(const std::string& key, const std::string& fallback) {
    return GetValue(key, fallback, "getString");
}

int QP_Ads::GetGDPRApplicability() { return GetInt("IABTCF_gdprApplies", -1); }

// In "101", index 3 reads the character at offset 2 and is granted. Index 0 and an index past the
// end are answered with false before the string is touched.
bool QP_Ads::HasAttribute(std::string_view input, std::size_t index) {
    return index >= 1 && index <= input.size() && input[index - 1] == '1';
}

bool QP_Ads::CanShowAds() { return Grants().AllowAdsThatNeed({Storage}); }
bool QP_Ads::CanShowPersonalizedAds() { return Grants().AllowAdsThatNeed({Storage, Profiling, PersonalisedAds}); }

bool QP_Ads::IsCMPConsent() {
    if (!CanShowAds() && !CanShowPersonalizedAds()) {
        return false;
    }
    // The ad purposes alone do not suffice; the mediation provider has to be among the consented
    // ids too. The default "NO" has no "~" and therefore counts as no consent.
    const std::string additionalConsent = GetString("IABTCF_AddtlConsent", "NO");
    Log::Info("CMPString = {}", additionalConsent);
    return IsConsentedProvider(additionalConsent, MediationProvider);
}

void QP_Ads::StartCMP() {
    const bool hasConsent = IsCMPConsent();
    RecordConsent(hasConsent);
    if (hasConsent) {
        InitAds();
    }
}

void QP_Ads::LevelShowCMP(Callback callback) {
    const bool hasConsent = IsCMPConsent();
    Log::Info("[CMP] LevelShowCMP called. IsCMPConsent={}", BoolText(hasConsent));
    if (hasConsent) {
        InitAds();
        Log::Info("[CMP] Already consented → skip.");
        ads::HideSpinner();
        Call(callback);
    } else {
        Log::Info("[CMP] Showing CMP form...");
        // Stored before the flow begins, because ContinueLoading fetches it from the member when
        // the flow ends.
        callbackHideCMP = std::move(callback);
        ResetCMP();
    }
}

void QP_Ads::CheckConsentReset() {
    const int applies = GetGDPRApplicability();
    Log::Info("Check User EU:{}", applies);
    // An applicability of 0, or the -1 of a missing key, never opens the form. The comparison is
    // strict: after a request at 40 s, a check at exactly 70 s is still turned down.
    if (applies == 1 && !IsCMPConsent() && Time().time() - timeCheckCMPReset > ConsentResetSeconds) {
        timeCheckCMPReset = Time().time();
        ResetCMP();
    }
}

void QP_Ads::ResetCMP() {
    // EndConsentFlow and GiveUpConsentFlow set this back to 1. Any new way out of the flow has to
    // do so as well, or the game stays frozen.
    Time().timeScale = 0;
    _consentStep.Begin([this] { GiveUpConsentFlow(); });
    platform::ConsentSdk& sdk = platform::ConsentSdk::Current();
    // Fetched here because Shared belongs to the main thread. The lambdas below capture a copy of
    // the shared pointer, not this reference.
    const auto& mainThread = MainThreadInvoker::Shared();

    // These run on the SDK's thread, and so touch nothing of the world's.
    const auto end = [self = Ref(*this), mainThread](const std::optional<AdError>& error) {
        mainThread->Run([self, error] { self->EndConsentFlow(error); });
    };
    const auto presented = [self = Ref(*this), mainThread] {
        mainThread->Run([self] {
            if (self && self->_consentStep.Take("form on the screen")) {
                self->_consentStep.LiftTimeLimit();  // Now it waits for the player.
            }
        });
    };
    // The form is requested only after the consent information has been updated; an error in the
    // update ends the flow the same way as an error of the form.
    const auto OnConsentInfoUpdated = [&sdk, mainThread, end, presented](const std::optional<AdError>& error) {
        if (error) {
            end(error);
        } else {
            mainThread->Run(ads::ShowSpinner);
            sdk.LoadAndShowConsentFormIfRequired(end, presented);
        }
    };
    // Reset has to precede Update, which would otherwise start from the consent state that the SDK
    // still holds.
    sdk.Reset();
    sdk.Update({.tagForUnderAgeOfConsent = false}, OnConsentInfoUpdated);
}

void QP_Ads::EndConsentFlow(const std::optional<AdError>& error) {
    // An answer that arrives after the step has ended must not resume the game or call back a
    // second time.
    if (!_consentStep.Finish(error ? "failure" : "dismissal")) {
        return;
    }
    ContinueLoading();
    Time().timeScale = 1;
    if (error) {
        Log::Error("{}", error->message);
    } else {
        RecordConsent(IsCMPConsent());
    }
    InitAds();
}

void QP_Ads::GiveUpConsentFlow() {
    // As a failed step: the saved consent stays as it was.
    ContinueLoading();
    Time().timeScale = 1;
    InitAds();
}

// The member is emptied before the callback runs, so a callback that calls LevelShowCMP again can
// store a new one without losing it, and none runs twice.
void QP_Ads::ContinueLoading() {
    ads::HideSpinner();
    // Guarded, since game time must run again whatever the caller does.
    engine::Guarded([this] { Call(std::exchange(callbackHideCMP, nullptr)); });
}

void QP_Ads::InitAds() {
    if (std::exchange(isInited, true)) {
        return;
    }
    Log::Info("[QP_Ads][Start] Starting the mobile ads SDK...");
    platform::MobileAdsSdk& sdk = platform::MobileAdsSdk::Current();
    sdk.Initialize([self = Ref(*this)](const auto& adapters) { self->OnMobileAdsStarted(adapters); });
    sdk.SetAppPauseOnBackground(true);
    if (AdsManager* manager = AdsManager::Instance()) {
        manager->InitAdverty();
    }
    // Counted from this call, whereas KeepObject's stage counts from the mobile ads SDK's report,
    // so the order of the two depends on how fast that SDK starts. Unscaled, since a consent form
    // may have stopped game time.
    tween::After(*this, StageSeconds, [] { QP_Max::Instance().Init(); }).Unscaled();
}

void QP_Ads::OnMobileAdsStarted(const std::vector<platform::AdapterStatus>& adapters) {
    Log::Info("[QP_Ads][Start] The mobile ads SDK has started. Adapters: {}", adapters.size());
    for (const platform::AdapterStatus& adapter : adapters) {
        Log::Info("[QP_Ads][Start] Adapter {}: {}, {} ms, {}", adapter.name, adapter.state, adapter.latencyMs,
                  adapter.description);
    }
    AppOpenAdsManager::Instance().Init();
    tween::After(*this, StageSeconds, [] {
        if (KeepObject* root = KeepObject::Instance()) {
            root->InitAds();
        }
    }).Unscaled();
    // Means that the SDK has reported, not that every stage is done: KeepObject's ads are still 10
    // s away.
    isInitedComplete = true;
}

}  // namespace game
