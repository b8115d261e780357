#include "platform/analytics/journal/JournalAppEvents.h"

#include "platform/analytics/journal/EventJournal.h"

namespace platform {

// The configuration holds tokens, so none of it reaches the journal.
void JournalAppEvents::Start(const AppEventsConfig& config, Started answer) {
    _journal.Write("app-events", "start", {{"debugMode", config.debugMode}});
    answer(true, 0, "");
}

void JournalAppEvents::TrackAdRevenue(const std::string& eventName, const nlohmann::ordered_json& properties) {
    _journal.Write("app-events", "track", {{"name", eventName}, {"properties", properties}});
}

}  // namespace platform
