#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/events/GameEventBus.h"
#include "gameplay/build/SpawnHelper.h"
#include "gameplay/pieces/DecorRange.h"

namespace game {

class GhostShadow;

/// Turns each loaded level into its scene, in place of the last one, and fills the keypad.
class LevelSpawner : public engine::Component {
public:
    /// False while a level is being built, and while no builder is enabled.
    static bool IsSpawnDone() { return PerWorld<Progress>().isSpawnDone; }
    static void SetIsSpawnDone(bool done) { PerWorld<Progress>().isSpawnDone = done; }

    /// The see-through copy of the first piece; only the first level has one.
    Ref<GhostShadow> TutorialGhost;

    void HandleLevelLoaded(const LevelRef& data);
    static void OnCodeButtonClicked(CodeButton* btn);

    /// Shows the pictures that pieces and fixed objects have for when the final condition is met.
    void ApplyConditionSpriteSwaps(const LevelDataSO& data);

private:
    struct Progress {
        bool isSpawnDone = false;
    };
};

}  // namespace game
