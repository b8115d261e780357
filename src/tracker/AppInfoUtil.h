#pragma once

#include <cstdint>
#include <string>

#include "tracker/TrackerCommon.h"

namespace tracker {

/// The application's facts, where it was installed from, and when it was installed and first opened: the install and
/// retention keys of every record. Times are UTC milliseconds.
class AppInfoUtil {
public:
    static constexpr const char* InstallTimestampKey = "install_timestamp";
    static constexpr const char* FirstOpenTimestampKey = "first_open_timestamp";
    static constexpr std::int64_t INSTALL_LOOKUP_RETRY_MS = 60000;

    /// "android", "ios", "macos", "windows", "web" or "unknown".
    static std::string GetNormalizedPlatform();

    /// app_id, app_version, app_platform, app_name, build_number, app_store.
    static Value GetAppInfo();

    /// The package that installed the app, "manual_install" when none did, "unknown" when it cannot be told.
    static std::string GetAndroidInstallerPackageName();

    /// The install time, or -1; a failed lookup is tried again at most once a minute.
    static std::int64_t GetInstallTimestamp();
    static std::int64_t GetAndroidFirstInstallTimeMsSafe();

    /// Caches and stores the first-open time; a stored one is never replaced.
    static void RememberFirstOpenTimestamp(std::int64_t ts);

    /// The first-open time that `record` counts from: its own for a first_open record, else the remembered one.
    static std::int64_t GetFirstOpenTimestamp(const Value& record, std::int64_t eventTs);

    /// install_day, pkg_install_day, retention_day, retention_hour, retention_minute, and an error or skew flag.
    static void AddInstallAndRetentionInfo(Value& record, std::int64_t eventTimestampMs);

    /// After 1999, and not more than a day ahead of the clock.
    static bool IsSaneInstallTimestampMs(std::int64_t ts);
};

}  // namespace tracker
