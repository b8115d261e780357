#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/analytics/AnalyticsSdk.h"
#include "platform/analytics/AppEventsSdk.h"
#include "platform/analytics/Attribution.h"

namespace test {

/// An analytics service that keeps what it is told and answers at once.
struct RecordingAnalytics : platform::AnalyticsSdk {
    using Event = std::pair<std::string, std::vector<platform::AnalyticsParameter>>;

    platform::DependencyStatus status = platform::DependencyStatus::Available;
    std::shared_ptr<platform::AnalyticsTask> instanceId = std::make_shared<platform::AnalyticsTask>();
    std::vector<Event> events;
    std::string userId;

    void CheckAndFixDependencies(std::function<void(platform::DependencyStatus)> answer) override { answer(status); }
    void SetAnalyticsCollectionEnabled(bool /*enabled*/) override {}
    void SetUserId(const std::string& id) override { userId = id; }
    void SetSessionTimeout(std::chrono::seconds /*timeout*/) override {}
    [[nodiscard]] std::shared_ptr<const platform::AnalyticsTask> GetAnalyticsInstanceId() override {
        return instanceId;
    }
    void LogEvent(const std::string& name, const std::vector<platform::AnalyticsParameter>& parameters) override {
        events.emplace_back(name, parameters);
    }

    /// The events of that name, each with its "value".
    [[nodiscard]] std::vector<double> Values(const std::string& name) const {
        std::vector<double> values;
        for (const auto& [eventName, parameters] : events) {
            for (const auto& parameter : parameters) {
                if (eventName == name && parameter.name == "value") {
                    values.push_back(std::get<double>(parameter.value));
                }
            }
        }
        return values;
    }
};

/// App events whose start succeeds or fails as told, and which keep the tracked events.
struct RecordingAppEvents : platform::AppEventsSdk {
    bool succeed = true;
    int starts = 0;
    std::vector<nlohmann::ordered_json> tracked;

    void Start(const platform::AppEventsConfig& /*config*/, Started answer) override {
        ++starts;
        answer(succeed, succeed ? 0 : 7, succeed ? "" : "refused");
    }
    void TrackAdRevenue(const std::string& /*eventName*/, const nlohmann::ordered_json& properties) override {
        tracked.push_back(properties);
    }
};

/// An attribution service that keeps the revenue records.
struct RecordingAttribution : platform::Attribution {
    std::vector<platform::AttributionAdRevenue> revenue;

    void RequestDeviceId(std::function<void(const std::string& id)> /*answer*/) override {}
    void TrackAdRevenue(const platform::AttributionAdRevenue& record) override { revenue.push_back(record); }
};

}  // namespace test
