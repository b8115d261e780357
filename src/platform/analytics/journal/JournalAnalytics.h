#pragma once

#include <memory>
#include <string>

#include "engine/base/Random.h"
#include "platform/analytics/AnalyticsSdk.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

class EventJournal;

/// The analytics service of the desktop: every call is a line in the journal, and the answers come in the next frame.
class JournalAnalytics : public AnalyticsSdk {
public:
    JournalAnalytics(EventJournal& journal, std::shared_ptr<engine::MainThreadQueue> mainThread,
                     std::string instanceId);

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(std::chrono::seconds timeout) override;
    [[nodiscard]] std::shared_ptr<const AnalyticsTask> GetAnalyticsInstanceId() override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

private:
    EventJournal& _journal;
    std::shared_ptr<engine::MainThreadQueue> _mainThread;
    std::string _instanceId;
};

}  // namespace platform
