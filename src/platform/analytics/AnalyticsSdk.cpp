/*
 * Looks up the world's analytics or app-events service for each Current call, and has the desktop
 * journal forms installed when it is lacking.
 */
#include "platform/analytics/AnalyticsSdk.h"

#include "engine/scene/World.h"
#include "platform/analytics/AppEventsSdk.h"
#include "platform/analytics/journal/JournalServices.h"

namespace platform {
namespace {

template <class Service>
Service& GivenOrJournal() {
    engine::World& world = engine::CurrentWorld();
    // One miss installs all the journal services still lacking, not just this one.
    if (world.Find<Service>() == nullptr) {
        InstallJournalServices(world);
    }
    return world.Get<Service>();
}

}  // namespace

AnalyticsSdk& AnalyticsSdk::Current() { return GivenOrJournal<AnalyticsSdk>(); }
AppEventsSdk& AppEventsSdk::Current() { return GivenOrJournal<AppEventsSdk>(); }

}  // namespace platform
