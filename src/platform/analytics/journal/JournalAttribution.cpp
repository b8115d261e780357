/*
 * Journals ad revenue and answers a request for the device id with the fixed zero id, by way of
 * the main thread's queue.
 */
#include "platform/analytics/journal/JournalAttribution.h"

#include "engine/scene/MainThreadQueue.h"
#include "platform/analytics/journal/EventJournal.h"

namespace platform {

JournalAttribution::JournalAttribution(EventJournal& journal, std::shared_ptr<engine::MainThreadQueue> mainThread)
    : _journal(journal), _mainThread(std::move(mainThread)) {}

void JournalAttribution::RequestDeviceId(std::function<void(const std::string& id)> answer) {
    // Captures only the answer, as ZeroId is static; the step can run even after this object is
    // gone.
    _mainThread->Post([answer = std::move(answer)] { answer(ZeroId); });
}

void JournalAttribution::TrackAdRevenue(const AttributionAdRevenue& record) {
    nlohmann::ordered_json with{{"source", record.source}, {"revenue", record.revenue}, {"currency", record.currency}};
    for (const auto& [name, value] :
         {std::pair{"network", &record.network}, {"unit", &record.unit}, {"placement", &record.placement}}) {
        // An absent field gets no key at all, while one that is present but empty is written as an
        // empty text.
        if (value->has_value()) {
            with[name] = **value;
        }
    }
    _journal.Write("attribution", "ad-revenue", with);
}

}  // namespace platform
