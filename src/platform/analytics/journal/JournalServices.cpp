/*
 * Fills the gaps in a world's set of services with journal forms that all write to one shared
 * journal.
 */
#include "platform/analytics/journal/JournalServices.h"

#include <fmt/format.h>

#include "engine/scene/World.h"
#include "platform/analytics/journal/EventJournal.h"
#include "platform/analytics/journal/JournalAnalytics.h"
#include "platform/analytics/journal/JournalAppEvents.h"
#include "platform/analytics/journal/JournalAttribution.h"

namespace platform {
namespace {

// Each draw is padded to 16 hex digits, so 255 becomes 00000000000000ff and short draws do not
// shorten the id.
std::string NewInstanceId(engine::Random& random) {
    auto& generator = random.generator();
    return fmt::format("{:016x}{:016x}", generator(), generator());
}

}  // namespace

// Each service is looked up first, so one given earlier is kept and a second call changes nothing.
void InstallJournalServices(engine::World& world) {
    EventJournal* journal = world.Find<EventJournal>();
    if (journal == nullptr) {
        // The journal must come first, because the three services below hold a reference to it.
        journal = &world.Provide<EventJournal>(std::make_shared<EventJournal>(world.options().dataFolder));
    }
    if (world.Find<AnalyticsSdk>() == nullptr) {
        world.Provide<AnalyticsSdk>(
            std::make_shared<JournalAnalytics>(*journal, world.mainThread(), NewInstanceId(world.random())));
    }
    if (world.Find<Attribution>() == nullptr) {
        world.Provide<Attribution>(std::make_shared<JournalAttribution>(*journal, world.mainThread()));
    }
    if (world.Find<AppEventsSdk>() == nullptr) {
        world.Provide<AppEventsSdk>(std::make_shared<JournalAppEvents>(*journal));
    }
}

}  // namespace platform
