#pragma once

#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "minigames/common/SpawnedObjects.h"
#include "minigames/five_step/OriginalMiniGameConfig.h"

namespace game {

/// The first step of the five-step game: objects fade away as they are tapped, and all come back when one is tapped
/// out of turn. What it makes stands under `parent` and stays until `Cleanup`.
class Step1TapSequenceStep : public engine::Component {
public:
    void Begin(const Step1Data& data, engine::Object& parent, Callback onComplete);
    void Cleanup();
    void OnObjectTapped(std::size_t index);

    /// Brings every object back and starts the sequence again.
    Routine ResetAll();

private:
    void SpawnAndActivate();
    void FadeAway(std::size_t index, Callback then);
    Routine ResetObjects(std::vector<std::size_t> indices);
    Routine ShowReward();

    Step1Data _data;
    Ref<engine::Object> _parent;
    Callback _onComplete;
    std::vector<Ref<engine::SpriteRenderer>> _tapRenderers;  ///< One for each tap object; empty where it has no sprite.
    SpawnedObjects _staticObjects;
    std::size_t _nextExpected = 0;
    bool _active = false;  ///< Taps count.
};

}  // namespace game
