#pragma once

namespace engine {
class World;
}

namespace platform {

/// Gives the world the journal and the desktop forms of the analytics, attribution and app-event services, in place
/// of those it lacks.
void InstallJournalServices(engine::World& world);

}  // namespace platform
