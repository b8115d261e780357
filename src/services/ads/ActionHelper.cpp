/*
 * Decides whether an ad request may go on, and hands it to the object that carries it out. An
 * interstitial passes the level gate, then consent, then `AdsConfig`, while a banner passes the
 * remote switch, the level and the flags of other ads on show. Much of the rest builds analytics
 * event names, which all leave through `LogEvent`. The scene and internet flags are shared state
 * that callers read and write through references.
 */
#include "services/ads/ActionHelper.h"

#include "core/config/RemoteConfig.h"
#include "core/levels/LevelManager.h"
#include "core/save/VariableSystem.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/device/Device.h"
#include "services/ads/AdSupport.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/NativeBanner.h"
#include "services/ads/QP_Interface.h"
#include "services/ads/QP_Max.h"
#include "services/analytics/QP_LogFirebase.h"
#include "services/consent/QP_Ads.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

// Firebase takes event names of up to 40 characters.
constexpr std::size_t MaxEventNameLength = 40;
constexpr int MaxReloadDoublings = 5;
constexpr int MarketingHintCount = 99999;

struct RunState {
    TypeSceneCurrent scene = TypeSceneCurrent::BeginScene;
    bool hasInternet = true;
};

// Without a registered level manager the index is 0, so the interstitial gate stays closed for a
// first level above 0.
int CurrentLevelIndex() {
    const LevelManager* levels = LevelManager::Registered();
    return levels != nullptr ? levels->CurrentLevelIndex() : 0;
}

// The index is compared as it is: with `LevelShowInter` at 3, index 2 is refused and index 3
// passes.
bool IsInterDue() {
    if (!VariableSystem::CanShowInter()) {
        return false;
    }
    const int firstLevel = RemoteConfig::Values().LevelShowInter;
    if (CurrentLevelIndex() < firstLevel) {
        Log::Info("Level Current {} < Level Show Ads {}", VariableSystem::IndexLevel() - 1, firstLevel);
        return false;
    }
    return true;
}

// Both underscores stay when the place and level are left out: `Inter` gives "ad_load_Inter__",
// while place "Win" and level 5 give "ad_load_Inter_Win_5". The version prefix is added later, in
// `LogEvent`.
void LogPlacedEvent(std::string_view prefix, TypeAds type, std::string_view where, int level) {
    const std::string levelText = level == ActionHelper::NoLevel ? "" : std::to_string(level);
    ActionHelper::LogEvent(fmt::format("{}{}_{}_{}", prefix, engine::NameOf(type), where, levelText), true);
}

}  // namespace

TypeSceneCurrent& ActionHelper::typeSceneCurrent() { return PerWorld<RunState>().scene; }
bool& ActionHelper::IsHasInternet() { return PerWorld<RunState>().hasInternet; }

// Every path ends in `finish`, which takes the spinner down before the caller hears the result.
// The callbacks are captured by value because the consent step and the ad may answer after this
// method has returned.
void ActionHelper::ShowInter(AdCallback callback, LocationRemoteInter location) {
    Log::Info("Check show inter");
    const AdCallback finish = [callback = std::move(callback)](bool result) {
        ads::HideSpinner();
        Call(callback, result);
    };
    if (!IsInterDue()) {
        finish(true);
        return;
    }
    ads::ShowSpinner();
    const Callback request = [finish, location] { AdsConfig::Instance().CheckShowInter(finish, location); };
    if (VariableSystem::IsHasUserConsent()) {
        request();
    } else {
        ShowCMP(request);
    }
}

void ActionHelper::ShowReward(const std::string& where, AdCallback callback) {
    QP_Interface::Instance().ShowReward(where, std::move(callback));
    AdsConfig::Instance().SetAdPlaying(true, "REWARD");
}

// A switched-off ad answers false at once, unlike `ShowInter`, which answers true when none is
// due.
void ActionHelper::ShowAOA(AdCallback callback) {
    Log::Info("Show AOA");
    if (RemoteConfig::Values().ShowAOA) {
        AdsConfig::Instance().CheckShowAoa(std::move(callback));
    } else {
        Log::Info("return");
        Call(callback, false);
    }
}

void ActionHelper::ShowBanner() {
    Log::Info("ShowBanner");
    const ConfigData& remote = RemoteConfig::Values();
    // The remote switch also takes down a banner already on screen; the checks further down only
    // refrain from showing one.
    if (!remote.IsShowBanner) {
        HideBanner();
        return;
    }
    // The level counts only in the main scene. The index is raised by 1 before the test, so with
    // `LevelShowBanner` at 3 the indices 0 and 1 are too early and 2 passes.
    const bool tooEarly =
        typeSceneCurrent() == TypeSceneCurrent::MainScene && CurrentLevelIndex() + 1 < remote.LevelShowBanner;
    QP_Interface& facade = QP_Interface::Instance();
    if (!tooEarly && !QP_Max::Instance().isShowingNormalAd && !facade.IsShowingNativeAd) {
        facade.ShowBanner();
    }
}

void ActionHelper::HideBanner() { QP_Interface::Instance().HideBanner(); }
void ActionHelper::DestroyBanner() { QP_Interface::Instance().DestroyBanner(); }

// Follows the region rule: the mediation banner where `IsNotVietnam` is false, else the native
// one, which is skipped while the root object or its banner is missing.
void ActionHelper::LoadBanner() {
    if (!IsNotVietnam()) {
        QP_Max::Instance().LoadBanner();
    } else if (const KeepObject* root = KeepObject::Instance(); root != nullptr && root->nativeBanner) {
        root->nativeBanner->LoadNativeBanner();
    }
}

void ActionHelper::ShowCMP(Callback callback) {
    if (IsCanShowCMP()) {
        QP_Ads::Instance().LevelShowCMP(std::move(callback));
    } else {
        // With the consent step switched off nothing else on this path starts the ads, so it is
        // done here, before the callback that may ask for one.
        QP_Ads::Instance().InitAds();
        Call(callback);
    }
}

// The default of 1 keeps the consent step on until `SetCanShowCMP(false)` has stored a 0.
bool ActionHelper::IsCanShowCMP() { return engine::Prefs().GetInt(CanShowCMPKey, 1) == 1; }

void ActionHelper::SetCanShowCMP(bool canShow) {
    engine::Prefs().SetInt(CanShowCMPKey, canShow ? 1 : 0);
    engine::Prefs().Save();
}

// Goes by the device's language, not its location. The remote override counts only once the fetch
// is done, so the answer can change during a run: a device set to "vi" gives false until a fetched
// `IsForceNotVietnam` turns it to true.
bool ActionHelper::IsNotVietnam() {
    const RemoteConfig* remote = RemoteConfig::Existing();
    const bool forced = remote != nullptr && remote->isFetchDone && remote->allConfigData.IsForceNotVietnam;
    return forced || platform::Device::Current().facts().Language() != "vi";
}

float ActionHelper::GetTimeDelayReloadAds(int& retryAttempt) {
    ++retryAttempt;
    // The caller's counter goes on rising and only the exponent is capped: attempt 5 gives 2^5 =
    // 32 s, and so does attempt 9. The caller must set the counter back to 0 to return to short
    // delays.
    return std::exp2(static_cast<float>(std::min(MaxReloadDoublings, retryAttempt)));
}

void ActionHelper::Ad_Impression(TypeAds type) {
    LogEvent(fmt::format("ad_impression_{}", engine::NameOf(type)), false);
}

void ActionHelper::Ad_Load(TypeAds type, std::string_view where, int level) {
    LogPlacedEvent("ad_load_", type, where, level);
}

void ActionHelper::Ad_LoadSuccess(TypeAds type) {
    LogEvent(fmt::format("ad_load_{}_success", engine::NameOf(type)), false);
}

void ActionHelper::Ad_Show(TypeAds type, std::string_view where, int level) {
    LogPlacedEvent("ad_show_", type, where, level);
}

void ActionHelper::LogEvent(std::string_view name, bool hasVersion) {
    const std::string prefix = hasVersion ? "Ver_" + platform::Device::Current().app().version + "_" : "";
    if (QP_LogFirebase* analytics = QP_LogFirebase::Instance()) {
        analytics->LogEventWithString(SanitizeEventName(prefix + std::string(name)));
    }
}

std::string ActionHelper::SanitizeEventName(std::string_view name) {
    constexpr std::u32string_view removed = U",.()";
    constexpr std::u32string_view replaced = U"$#[]/ ";
    std::u32string clean;
    for (const char32_t character : engine::text::Decode(name)) {
        if (removed.find(character) == std::u32string_view::npos) {
            clean += replaced.find(character) == std::u32string_view::npos ? character : U'_';
        }
    }
    return engine::text::Encode(clean.substr(0, MaxEventNameLength));
}

void ActionHelper::ConfigForAPK_MKT() { VariableSystem::SetCountHintCurrent(MarketingHintCount); }

void ActionHelper::ApplySize(engine::Transform& transform, const engine::SpriteRenderer* renderer, Vec2 size) {
    const bool applies = renderer != nullptr && renderer->sprite && size.x > 0 && size.y > 0;
    transform.SetLocalScale(applies ? Vec3(size, 1) : Vec3(1));
}

// The action is taken by value because the coroutine keeps its parameters across the wait; a
// reference could dangle by then. With `unscaled` the delay counts real seconds.
Routine ActionHelper::StartAction(Callback action, float delay, bool unscaled) {
    const engine::Wait wait = unscaled ? engine::RealSeconds(delay) : engine::Seconds(delay);
    co_await wait;
    Call(action);
}

void ActionHelper::SetVibration(int milliseconds) {
    if (VariableSystem::Vibrate()) {
        Log::Info("SetVibration {}", milliseconds);
        platform::Device::Current().Vibrate(milliseconds);
    }
}

void ActionHelper::CancelVibration() {
    if (VariableSystem::Vibrate()) {
        Log::Info("CancelVibration");
        platform::Device::Current().CancelVibration();
    }
}

}  // namespace game
