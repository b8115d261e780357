/*
 * Brings the remote values into `allConfigData` and passes them on to the ad code.
 * `CheckRemoteConfigValues` starts two routines, one registering the current values as defaults
 * and one fetching. A successful fetch is activated and then applied, which overwrites the values,
 * rebuilds the level swaps and, the first time only, fires the ready signal. `AfterFetch` then
 * waits for the ad objects before handing them their layout. `isFetchDone` and `_isFetching` keep
 * a second fetch from starting.
 */
#include "core/config/RemoteConfig.h"

#include <fmt/format.h>

#include "core/config/RemoteConfigReadySignal.h"
#include "core/levels/LevelSwapConfig.h"
#include "platform/config/RemoteConfigService.h"
#include "services/ads/ActionHelper.h"
#include "services/ads/AdsConfig.h"
#include "services/ads/NativeBanner.h"
#include "services/analytics/QP_LogFirebase.h"
#include "services/consent/QP_Ads.h"
#include "services/project/KeepObject.h"

namespace game {
namespace {

using platform::RemoteConfigService;
using platform::RemoteTask;

const auto registered = engine::ComponentType<RemoteConfig>("RemoteConfig");

constexpr float FetchDelaySeconds = 0.1F;

template <class Value>
std::string ToText(const Value& value) {
    return fmt::to_string(value);
}

// Overload resolution prefers this plain function to the template for a `bool`, so its text comes
// from `BoolText`.
std::string ToText(bool value) { return std::string(BoolText(value)); }

std::string TextOf(const ConfigData& values, const ConfigKey& key) {
    return std::visit([&](auto field) { return ToText(values.*field); }, key.field);
}

template <class Fetched, class Value>
void Assign(const std::string& key, const std::optional<Fetched>& fetched, Value& value) {
    // A value that cannot be converted leaves the field as it was, and the other keys are still
    // read.
    if (fetched) {
        value = static_cast<Value>(*fetched);  // An integer keeps its low 32 bits.
    } else {
        Log::Warning("[RemoteConfig] The value of {} cannot be converted; it stays {}.", key, ToText(value));
    }
}

void ReadValue(const std::string& key, int& value) {
    Assign(key, RemoteConfigService::Current().GetInteger(key), value);
}
void ReadValue(const std::string& key, bool& value) { Assign(key, RemoteConfigService::Current().GetBool(key), value); }
void ReadValue(const std::string& key, double& value) {
    Assign(key, RemoteConfigService::Current().GetDouble(key), value);
}
void ReadValue(const std::string& key, std::string& value) {
    Assign(key, RemoteConfigService::Current().GetString(key), value);
}

void ReadValues(ConfigData& values) {
    Log::Info("Start setvalue :");
    std::string listing;
    for (const ConfigKey& key : ConfigKeys()) {
        std::visit([&](auto field) { ReadValue(std::string(key.name), values.*field); }, key.field);
        // Taken after the read, so the log shows the value in force, including one that was kept.
        listing += fmt::format("\n{}: {}", key.name, TextOf(values, key));
    }
    Log::Info("[RemoteConfig] Value Remotes:{}", listing);
}

bool AreAdObjectsReady() {
    const KeepObject* keep = KeepObject::Instance();
    return keep != nullptr && keep->isInitedComplete;
}

void PushNativeAdLayout(const ConfigData& values) {
    KeepObject* keep = KeepObject::Instance();
    if (keep == nullptr) {
        return;
    }
    if (keep->nativeBanner) {
        keep->nativeBanner->SetTimeReloadBanner(values.TimeReloadNativeBanner);
    }
    keep->SetControlParram(values.IsArea_1, values.IsArea_2, values.IsArea_3, values.PosCta, values.CloseButtonSize);
}

}  // namespace

void RemoteConfig::OnFirstFrame() { ActionHelper::ConfigDebug(); }

Routine RemoteConfig::WaitForFetch(float seconds) {
    const double deadline = Time().time() + seconds;
    co_await engine::Until(
        [deadline] { return Instance().isFetchDone || engine::HasReached(Time().time(), deadline); });
}

void RemoteConfig::CheckRemoteConfigValues() {
    if (isFetchDone) {
        return;
    }
    // Returning here leaves `_isFetching` unset, so a later call can try again once analytics is
    // ready.
    if (const QP_LogFirebase* analytics = QP_LogFirebase::Instance(); analytics == nullptr || !analytics->inited) {
        Log::Warning("Firebase not ready, skip Remote Config.");
        return;
    }
    if (!std::exchange(_isFetching, true)) {
        // Started first; `Fetch` waits 0.1 seconds before it makes its own request.
        StartRoutine(RegisterDefaults());
        StartRoutine(Fetch());
    }
}

void RemoteConfig::ResetForRetry() {
    // The values and `_isInit` stay, so `HasCachedData` remains true and the next apply does not
    // fire the ready signal again.
    isFetchDone = false;
    Log::Info("[RemoteConfig] Reset for retry.");
}

// The defaults are the values in force, so a key that the server stops sending keeps its last value.
Routine RemoteConfig::RegisterDefaults() const {
    platform::RemoteValues defaults;
    for (const ConfigKey& key : ConfigKeys()) {
        defaults.emplace(key.name, TextOf(allConfigData, key));
    }
    const RemoteTask registering = RemoteConfigService::Current().SetDefaults(std::move(defaults));
    co_await registering;
    Log::Info("Remote config ready!");
}

Routine RemoteConfig::Fetch() {
    co_await engine::Seconds(FetchDelaySeconds);
    RemoteConfigService& service = RemoteConfigService::Current();
    const RemoteTask fetching = service.Fetch();
    co_await fetching;
    // Cleared whether or not the fetch succeeded. After a failure `isFetchDone` is still false
    // too, so the next `CheckRemoteConfigValues` starts over.
    _isFetching = false;
    if (service.LastFetchSucceeded()) {
        const RemoteTask activating = service.Activate();
        co_await activating;
        Apply();
    }
}

void RemoteConfig::Apply() {
    const bool appliedBefore = std::exchange(_isInit, true);
    isFetchDone = true;
    ReadValues(allConfigData);
    LevelSwapConfig::Build(allConfigData.LevelSwapFrom, allConfigData.LevelSwapTo);
    if (appliedBefore) {
        Log::Info("[RemoteConfig] Re-applied config after network recovery.");
    } else {
        // Comes after the values and the level swaps are in place, so that listeners find the new
        // ones.
        RemoteConfigReadySignal::Fire();
    }
    StartRoutine(AfterFetch());
}

Routine RemoteConfig::AfterFetch() const {
    co_await engine::NextFrame();
    AdsConfig::Instance().Init();
    // These waits have no time limit; until both conditions hold, no layout is pushed.
    co_await engine::Until([] { return QP_Ads::Instance().isInitedComplete; });
    co_await engine::Until(&AreAdObjectsReady);
    co_await engine::NextFrame();
    // Reads the values only now, so an apply that happened during the waits is included.
    PushNativeAdLayout(allConfigData);
    ActionHelper::ConfigDebug();
}

}  // namespace game
