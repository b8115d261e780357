#pragma once

#include <memory>

#include "platform/analytics/Attribution.h"

namespace engine {
class MainThreadQueue;
}

namespace platform {

class EventJournal;

/// The attribution service of the desktop. A desktop has no advertising id, so it answers with the zero id that a
/// phone gives when the player has limited ad tracking.
class JournalAttribution : public Attribution {
public:
    static constexpr const char* ZeroId = "00000000-0000-0000-0000-000000000000";

    JournalAttribution(EventJournal& journal, std::shared_ptr<engine::MainThreadQueue> mainThread);

    void RequestDeviceId(std::function<void(const std::string& id)> answer) override;
    void TrackAdRevenue(const AttributionAdRevenue& record) override;

private:
    EventJournal& _journal;
    std::shared_ptr<engine::MainThreadQueue> _mainThread;
};

}  // namespace platform
