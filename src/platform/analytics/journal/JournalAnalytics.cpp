/*
 * Writes settings and events straight to the journal, and answers questions through the main
 * thread's queue, so that a caller meets the same delay as with a service that takes time. The
 * journal is held by reference and must outlive this object, while the queue is shared.
 */
#include "platform/analytics/journal/JournalAnalytics.h"

#include "engine/scene/MainThreadQueue.h"
#include "platform/analytics/journal/EventJournal.h"

namespace platform {

std::string_view StatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission: return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdating: return "UnavailableUpdating";
        case DependencyStatus::UnavailableUpdaterequired: return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn when a new status lacks its case.
    return "UnavailableOther";
}

JournalAnalytics::JournalAnalytics(EventJournal& journal, std::shared_ptr<engine::MainThreadQueue> mainThread,
                                   std::string instanceId)
    : _journal(journal), _mainThread(std::move(mainThread)), _instanceId(std::move(instanceId)) {}

void JournalAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> answer) {
    _mainThread->Post([answer = std::move(answer)] { answer(DependencyStatus::Available); });
}

void JournalAnalytics::SetAnalyticsCollectionEnabled(bool enabled) {
    _journal.Write("analytics", "collection", {{"enabled", enabled}});
}

void JournalAnalytics::SetUserId(const std::string& id) { _journal.Write("analytics", "user", {{"id", id}}); }

void JournalAnalytics::SetSessionTimeout(std::chrono::seconds timeout) {
    _journal.Write("analytics", "session-timeout", {{"seconds", timeout.count()}});
}

// The caller and the posted step share the task, so either may let go of it first. The id is
// copied into the step, which therefore does not need this object any more.
std::shared_ptr<const AnalyticsTask> JournalAnalytics::GetAnalyticsInstanceId() {
    auto task = std::make_shared<AnalyticsTask>();
    _mainThread->Post([task, id = _instanceId] {
        // The result is set before the flag, so a completed task has its id.
        task->result = id;
        task->completed = true;
    });
    return task;
}

void JournalAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Begun as an object, so an event without parameters is written with {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    for (const AnalyticsParameter& parameter : parameters) {
        // Each value keeps its JSON type: the integer 3 is written as 3, the text "3" in quotes.
        // When a name comes twice, the later value replaces the earlier one.
        std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
    }
    _journal.Write("analytics", "event", {{"name", name}, {"parameters", values}});
}

}  // namespace platform
