/*
 * Finds a profiler marker by its name through a map kept for the world, and asks the world's
 * profiler only when the map has no pointer for that name yet.
 */
#include "core/util/time/ProfilerExtensions.h"

#include <unordered_map>

#include "engine/scene/World.h"

namespace game::ProfilerExtensions {
namespace {

struct MarkerCache {
    std::unordered_map<std::string, engine::ProfilerMarker*> byName;
};

}  // namespace

engine::ProfilerMarker& GetMarker(const std::string& markerName) {
    // A new name gets a null entry, which this reference then fills without a second lookup.
    engine::ProfilerMarker*& marker = engine::PerWorld<MarkerCache>().byName[markerName];
    if (marker == nullptr) {
        marker = &engine::PerWorld<engine::Profiler>().Marker(markerName);
    }
    return *marker;
}

void ClearMarkerCache() { engine::PerWorld<MarkerCache>().byName.clear(); }

}  // namespace game::ProfilerExtensions
