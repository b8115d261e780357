#include "tracker/AppInfoUtil.h"

#include <optional>

#include "engine/assets/Preferences.h"
#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"
#include "platform/device/JavaBridge.h"
#include "tracker/EventDateUtil.h"

namespace tracker {
namespace {

using engine::Log;
using platform::JavaBridge;
using platform::JavaRef;
using platform::JavaValue;

constexpr std::int64_t LastMillisecondOf1999 = 946684799999;
constexpr std::int64_t MillisecondsPerDay = 86400000;
constexpr std::int64_t SkewAllowanceMs = 600000;
constexpr const char* CandidateKey = "first_open_candidate_open_ts";
constexpr const char* SentKey = "is_sent_first_open";

struct InstallState {
    Lock installLock;
    std::int64_t cachedInstallTimestampMs = 0;
    bool hasCachedInstallTimestamp = false;
    std::int64_t lastInstallLookupAttemptMs = 0;
    bool hasRecentInstallLookupFailure = false;

    Lock firstOpenLock;
    std::int64_t cachedFirstOpenTimestampMs = 0;
    bool hasCachedFirstOpenTimestamp = false;
};

InstallState& State() { return engine::PerWorld<InstallState>(); }

/// A stored key that holds a sane time.
std::optional<std::int64_t> TryReadTimestampKey(const char* key) {
    if (!Store().HasKey(key)) {
        return std::nullopt;
    }
    std::int64_t value = -1;
    if (ParseInt64(Store().GetString(key, "-1"), value) && AppInfoUtil::IsSaneInstallTimestampMs(value)) {
        return value;
    }
    return std::nullopt;
}

void PersistFirstOpenTimestamp(std::int64_t ts) {
    try {
        Store().SetString(AppInfoUtil::FirstOpenTimestampKey, std::to_string(ts));
        Store().Save();
    } catch (const std::exception&) {
        // The cache still holds it for this run.
    }
}

std::optional<std::int64_t> TryReadFirstOpenTimestampFromPrefs() {
    if (const auto stored = TryReadTimestampKey(AppInfoUtil::FirstOpenTimestampKey)) {
        return stored;
    }
    std::optional<std::int64_t> taken = TryReadTimestampKey(CandidateKey);
    if (!taken && Store().GetInt(SentKey) == 1) {
        taken = TryReadTimestampKey(AppInfoUtil::InstallTimestampKey);
    }
    if (taken) {
        PersistFirstOpenTimestamp(*taken);
    }
    return taken;
}

void SetRetentionFailure(Value& record, std::string error) {
    record["install_day"] = -1;
    record["retention_day"] = -1;
    record["retention_hour"] = -1;
    record["retention_minute"] = -1;
    record["retention_error"] = std::move(error);
}

}  // namespace

bool AppInfoUtil::IsSaneInstallTimestampMs(std::int64_t ts) {
    return ts > LastMillisecondOf1999 && ts <= NowMillis() + MillisecondsPerDay;
}

std::string AppInfoUtil::GetNormalizedPlatform() {
    switch (platform::Device::Current().app().platform) {
        case platform::RuntimePlatform::MacOS: return "macos";
        case platform::RuntimePlatform::Windows: return "windows";
        case platform::RuntimePlatform::IOS: return "ios";
        case platform::RuntimePlatform::Android: return "android";
        case platform::RuntimePlatform::Web: return "web";
        case platform::RuntimePlatform::Linux: break;
    }
    return "unknown";
}

Value AppInfoUtil::GetAppInfo() {
    Value info = Value::object();
    try {
        const platform::AppFacts& app = platform::Device::Current().app();
        info["app_id"] = app.identifier;
        info["app_version"] = app.version;
        info["app_platform"] = GetNormalizedPlatform();
        info["app_name"] = app.productName;
        info["build_number"] = app.buildGuid;
        info["app_store"] = GetAndroidInstallerPackageName();
    } catch (const std::exception& failure) {
        Log::Error("Error in GetAppInfo: {}", failure.what());
        for (const char* key : {"app_id", "app_version", "app_platform", "app_name", "build_number", "app_store"}) {
            info[key] = "error";
        }
    }
    return info;
}

std::string AppInfoUtil::GetAndroidInstallerPackageName() {
    try {
        const JavaRef activity = JavaBridge::Current().CurrentActivity();
        if (!activity) {
            return "unknown";
        }
        const auto manager = activity->Call<JavaRef>("getPackageManager");
        const auto package = activity->Call<std::string>("getPackageName");
        if (!manager || package.empty()) {
            return "unknown";
        }
        const auto installer = manager->Call<JavaValue>("getInstallerPackageName", package);
        if (const auto* name = std::get_if<std::string>(&installer)) {
            return *name;
        }
        return "manual_install";
    } catch (const std::exception&) {
        return "unknown";
    }
}

std::int64_t AppInfoUtil::GetAndroidFirstInstallTimeMsSafe() {
    try {
        const JavaRef activity = JavaBridge::Current().CurrentActivity();
        if (!activity) {
            return -1;
        }
        const auto package = activity->Call<std::string>("getPackageName");
        const auto manager = activity->Call<JavaRef>("getPackageManager");
        if (package.empty() || !manager) {
            return -1;
        }
        JavaRef info;
        try {
            info = manager->Call<JavaRef>("getPackageInfo", package, 0);
        } catch (const std::exception&) {
            const auto flags = JavaBridge::Current()
                                   .Class("android.content.pm.PackageManager$PackageInfoFlags")
                                   .Call<JavaRef>("of", std::int64_t{0});
            info = manager->Call<JavaRef>("getPackageInfo", package, flags);
        }
        return info ? info->Get<std::int64_t>("firstInstallTime") : -1;
    } catch (const std::exception&) {
        return -1;
    }
}

std::int64_t AppInfoUtil::GetInstallTimestamp() {
    InstallState& state = State();
    {
        const Guard guard(state.installLock);
        if (state.hasCachedInstallTimestamp && state.cachedInstallTimestampMs >= 1) {
            return state.cachedInstallTimestampMs;
        }
        const std::int64_t now = NowMillis();
        if (state.hasRecentInstallLookupFailure && state.lastInstallLookupAttemptMs >= 1 &&
            now - state.lastInstallLookupAttemptMs < INSTALL_LOOKUP_RETRY_MS) {
            return -1;
        }
        if (const auto stored = TryReadTimestampKey(InstallTimestampKey)) {
            state.cachedInstallTimestampMs = *stored;
            state.hasCachedInstallTimestamp = true;
            state.hasRecentInstallLookupFailure = false;
            return *stored;
        }
        state.lastInstallLookupAttemptMs = now;
    }
    const std::int64_t answer = GetAndroidFirstInstallTimeMsSafe();
    const Guard guard(state.installLock);
    if (!IsSaneInstallTimestampMs(answer)) {
        state.hasRecentInstallLookupFailure = true;
        return -1;
    }
    state.cachedInstallTimestampMs = answer;
    state.hasCachedInstallTimestamp = true;
    state.hasRecentInstallLookupFailure = false;
    try {
        Store().SetString(InstallTimestampKey, std::to_string(answer));
        Store().Save();
    } catch (const std::exception&) {
        // Cached for this run; asked again in the next.
    }
    return answer;
}

void AppInfoUtil::RememberFirstOpenTimestamp(std::int64_t ts) {
    if (!IsSaneInstallTimestampMs(ts)) {
        return;
    }
    try {
        InstallState& state = State();
        const Guard guard(state.firstOpenLock);
        if (state.hasCachedFirstOpenTimestamp && IsSaneInstallTimestampMs(state.cachedFirstOpenTimestampMs)) {
            PersistFirstOpenTimestamp(state.cachedFirstOpenTimestampMs);
            return;
        }
        std::int64_t value = ts;
        if (const auto stored = TryReadTimestampKey(FirstOpenTimestampKey)) {
            state.cachedFirstOpenTimestampMs = *stored;
            state.hasCachedFirstOpenTimestamp = true;
            return;
        }
        if (const auto candidate = TryReadTimestampKey(CandidateKey)) {
            value = *candidate;
        }
        state.cachedFirstOpenTimestampMs = value;
        state.hasCachedFirstOpenTimestamp = true;
        PersistFirstOpenTimestamp(value);
    } catch (const std::exception&) {
        // Looked up again from the store at the next record.
    }
}

std::int64_t AppInfoUtil::GetFirstOpenTimestamp(const Value& record, std::int64_t eventTs) {
    try {
        const auto name = record.find("event_name");
        if (name != record.end() && name->is_string() && SameName(name->get_ref<const std::string&>(), "first_open") &&
            IsSaneInstallTimestampMs(eventTs)) {
            RememberFirstOpenTimestamp(eventTs);
            return eventTs;
        }
        InstallState& state = State();
        const Guard guard(state.firstOpenLock);
        if (state.hasCachedFirstOpenTimestamp && IsSaneInstallTimestampMs(state.cachedFirstOpenTimestampMs)) {
            return state.cachedFirstOpenTimestampMs;
        }
        if (const auto stored = TryReadFirstOpenTimestampFromPrefs()) {
            state.cachedFirstOpenTimestampMs = *stored;
            state.hasCachedFirstOpenTimestamp = true;
            return *stored;
        }
        return -1;
    } catch (const std::exception&) {
        return -1;
    }
}

void AppInfoUtil::AddInstallAndRetentionInfo(Value& record, std::int64_t eventTimestampMs) {
    record["install_day"] = -1;
    record["pkg_install_day"] = -1;
    record["retention_day"] = -1;
    record["retention_hour"] = -1;
    record["retention_minute"] = -1;
    try {
        if (const auto installDay = EventDateUtil::TryGetTimestampDay(GetInstallTimestamp())) {
            record["pkg_install_day"] = *installDay;
        }
        const std::int64_t eventTs = eventTimestampMs < 1 ? NowMillis() : eventTimestampMs;
        const std::int64_t firstOpen = GetFirstOpenTimestamp(record, eventTs);
        if (firstOpen < 1) {
            record["retention_error"] = fmt::format("{} ts invalid: {}", "First open", firstOpen);
            return;
        }
        const auto firstOpenDay = EventDateUtil::TryGetTimestampDay(firstOpen);
        if (!firstOpenDay) {
            record["retention_error"] = fmt::format("{} ts out of range: {}", "First open", firstOpen);
            return;
        }
        const auto eventDay = EventDateUtil::TryGetTimestampDay(eventTs);
        if (!eventDay) {
            record["retention_error"] = fmt::format("{} ts out of range: {}", "Event", eventTs);
            return;
        }
        record["install_day"] = *firstOpenDay;
        std::int64_t diff = eventTs - firstOpen;
        bool clamped = false;
        if (diff < 0) {
            if (-diff > SkewAllowanceMs) {
                record["retention_error"] =
                    fmt::format("Negative diff. First open ts: {}, now ts: {}", firstOpen, eventTs);
                return;
            }
            diff = 0;
            clamped = true;
        }
        record["retention_minute"] = diff / 60000;
        record["retention_hour"] = diff / 3600000;
        // A clock a little behind the first open counts as the same moment, so also as the same day.
        record["retention_day"] = clamped ? 0 : EventDateUtil::CalculateRetentionDate(*firstOpenDay, eventTs);
        if (clamped) {
            record["retention_clock_skew_clamped"] = true;
        }
    } catch (const std::exception& failure) {
        const Value pkgInstallDay = record.value("pkg_install_day", Value(-1));
        SetRetentionFailure(record, failure.what());
        record["pkg_install_day"] = pkgInstallDay;
    }
}

}  // namespace tracker
