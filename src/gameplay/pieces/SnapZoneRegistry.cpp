/*
 * Keeps circular zones, the decorations tied to each id, and the ids already used. A caller asks
 * CheckEnterZone for a zone and passes its id to TriggerZone, which marks it as used and reveals
 * its decorations; the query alone changes nothing.
 */
#include "gameplay/pieces/SnapZoneRegistry.h"

#include "gameplay/decor/Reveal.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<SnapZoneRegistry>("SnapZoneRegistry");

}  // namespace

void SnapZoneRegistry::Clear() {
    _zones.clear();
    _zoneDecors.clear();
    _triggeredZones.clear();
}

void SnapZoneRegistry::RegisterZone(const std::string& zoneID, Vec3 worldPos, float radius) {
    if (zoneID.empty()) {
        return;
    }
    // Overwriting in place keeps the registration order, which decides between overlapping zones.
    const auto known = std::ranges::find(_zones, zoneID, &Zone::id);
    (known != _zones.end() ? *known : _zones.emplace_back()) = {zoneID, worldPos, radius};
}

void SnapZoneRegistry::RegisterDecorToZone(const std::string& zoneID, Ref<engine::SpriteRenderer> sr) {
    if (!zoneID.empty() && sr) {
        _zoneDecors[zoneID].push_back(sr);
    }
}

std::optional<std::string> SnapZoneRegistry::CheckEnterZone(Vec3 pieceWorldPos) const {
    for (const Zone& zone : _zones) {
        if (!_triggeredZones.contains(zone.id) && engine::Distance2D(pieceWorldPos, zone.position) <= zone.radius) {
            return zone.id;
        }
    }
    return std::nullopt;
}

void SnapZoneRegistry::TriggerZone(const std::string& zoneID) {
    // The insertion reports whether the id is new, so a repeated trigger ends here until Clear
    // empties the set.
    if (zoneID.empty() || !_triggeredZones.insert(zoneID).second) {
        return;
    }
    for (const Ref<engine::SpriteRenderer>& decor : _zoneDecors[zoneID]) {
        Reveal(decor, _fadeInDuration);
    }
}

}  // namespace game
