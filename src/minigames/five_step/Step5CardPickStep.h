#pragma once

#include <string>

#include "minigames/common/SpawnedObjects.h"
#include "minigames/five_step/OriginalMiniGameConfig.h"

namespace engine {
class WorldSkeleton;
}

namespace game {

/// What tapping the zone on its object means.
struct Step5ColliderMeta : engine::Component {
    bool isCorrect = false;
    std::string animName;
};

/// The last step of the five-step game: in each round a character waits for the right zone to be tapped, which earns
/// a card. What it makes stands under `parent` and stays until `Cleanup`.
class Step5CardPickStep : public engine::Component {
public:
    void Begin(const Step5Data& data, engine::Object& parent, Callback onComplete);
    void Cleanup();

private:
    Routine RunStep5();
    Routine RunRound(std::size_t index);
    void SpawnColliders(const Step5RoundData& round, std::size_t index);
    void ClearColliders();
    void SetCollidersEnabled(bool enabled);
    void SpawnReward(const Step5RoundData& round);

    // Neither does anything without a character or a name.
    Routine PlayAnimAndWait(std::string name);
    void PlayAnimLoop(const std::string& name);

    Step5Data _data;
    Ref<engine::Object> _parent;
    Callback _onComplete;
    SpawnedObjects _trackedObjects;   ///< All but the character.
    SpawnedObjects _activeColliders;  ///< The zones of this round.
    Ref<engine::WorldSkeleton> _skeleton;
    std::size_t _currentRound = 0;
    Ref<Step5ColliderMeta> _tapped;  ///< The first zone tapped in this attempt.
};

}  // namespace game
