#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// One parameter of an analytics event: a text or a number.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, std::int64_t> value;
};

/// What the SDK found when it checked the services it needs.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther
};

std::string_view StatusName(DependencyStatus status);

/// An asynchronous request of the SDK, which the caller looks at once a frame until it has completed.
struct AnalyticsTask {
    bool completed = false;
    bool failed = false;  ///< Failed or cancelled; `error` says why.
    std::string error;
    std::string result;
};

/// The analytics service of the phone. The world owns it; its answers come on the main thread.
class AnalyticsSdk {
public:
    AnalyticsSdk() = default;
    virtual ~AnalyticsSdk() = default;
    AnalyticsSdk(const AnalyticsSdk&) = delete;
    AnalyticsSdk& operator=(const AnalyticsSdk&) = delete;

    /// The one that the world was given, else the desktop journal.
    static AnalyticsSdk& Current();

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetSessionTimeout(std::chrono::seconds timeout) = 0;

    /// The id by which the service knows this installation.
    [[nodiscard]] virtual std::shared_ptr<const AnalyticsTask> GetAnalyticsInstanceId() = 0;

    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters = {}) = 0;
};

}  // namespace platform
