#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

/// The circles of the current level that take in one dragged piece each and show decorations for it. The level builder
/// fills and clears it. An empty id is ignored everywhere.
class SnapZoneRegistry : public engine::Component {
public:
    static SnapZoneRegistry* Instance() { return PerWorld<Ref<SnapZoneRegistry>>().get(); }

    void Describe(engine::Fields& fields) override { fields("fadeInDuration", _fadeInDuration); }

    void Clear();

    /// A known id is moved, and keeps its turn and its decorations.
    void RegisterZone(const std::string& zoneID, Vec3 worldPos, float radius);
    void RegisterDecorToZone(const std::string& zoneID, Ref<engine::SpriteRenderer> sr);

    /// The earliest zone at that position that has not been triggered.
    [[nodiscard]] std::optional<std::string> CheckEnterZone(Vec3 pieceWorldPos) const;
    void TriggerZone(const std::string& zoneID);

protected:
    void OnCreated() override { PerWorld<Ref<SnapZoneRegistry>>() = this; }

private:
    struct Zone {
        std::string id;
        Vec3 position;
        float radius;
    };

    float _fadeInDuration = 0.4F;
    std::vector<Zone> _zones;
    std::map<std::string, std::vector<Ref<engine::SpriteRenderer>>> _zoneDecors;
    std::set<std::string> _triggeredZones;
};

}  // namespace game
