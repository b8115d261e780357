#pragma once

#include <vector>

#include "core/data/PieceBehaviourData.h"
#include "gameplay/spawning/SpawnResult.h"

namespace game {

/// Stands on a piece and watches its hold zones: once the piece has stayed in one long enough, held or lying, that
/// zone's decorations fade in.
class MultiDecorZoneHandler : public engine::Component {
public:
    /// For each zone, a place for each of its decorations; empty where nothing was spawned.
    using PerZone = std::vector<std::vector<SpawnResult>>;

    void Initialize(MultiDecorOnHoldData cfg, PerZone zoneDecors, PerZone zoneAfterFadeSkeletons);
    void ResetAll() { Initialize({}, {}, {}); }

protected:
    void OnUpdate() override;

private:
    void TickZone(MultiDecorTriggerZone& zone, std::size_t zoneIndex, Vec2 currentPos);
    void TriggerZone(MultiDecorTriggerZone& zone, std::size_t zoneIndex);
    void FadeOutZone(std::size_t zoneIndex);

    MultiDecorOnHoldData _cfg;  ///< A copy, whose zones hold the state of play.
    PerZone _zoneDecors;
    PerZone _zoneAfterFadeSkeletons;
};

}  // namespace game
