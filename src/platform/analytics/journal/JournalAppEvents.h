#pragma once

#include "platform/analytics/AppEventsSdk.h"

namespace platform {

class EventJournal;

/// The video platform's app events on the desktop: it starts at once, and each tracked event is a line in the journal.
class JournalAppEvents : public AppEventsSdk {
public:
    explicit JournalAppEvents(EventJournal& journal) : _journal(journal) {}

    void Start(const AppEventsConfig& config, Started answer) override;
    void TrackAdRevenue(const std::string& eventName, const nlohmann::ordered_json& properties) override;

private:
    EventJournal& _journal;
};

}  // namespace platform
