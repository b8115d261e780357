#pragma once

#include <memory>
#include <vector>

#include "minigames/common/SpawnedObjects.h"
#include "minigames/five_step/OriginalMiniGameConfig.h"

namespace game {

class FlowerDraggable;

/// The third step of the five-step game: flowers are swapped until each stands on its own slot. What it makes stands
/// under `parent` and stays until `Cleanup`.
class Step3FlowerArrangeStep : public engine::Component {
public:
    void Begin(const Step3Data& data, engine::Object& parent, Callback onComplete);
    void Cleanup();
    void CheckWin();

    /// A position in hundredths of a unit.
    static glm::ivec2 RoundKey(Vec2 position);

private:
    void SpawnAll();
    void SpawnSlot(const Step3SlotData& slot);
    void SpawnFlower(const Step3FlowerData& record);

    /// The id of the slot at that position, else of the nearest one; empty without slots.
    [[nodiscard]] std::string SlotAt(Vec2 position) const;

    Routine VictoryThenReward();
    Routine ShowReward();

    std::shared_ptr<const Step3Data> _data;  ///< Shared with the flowers.
    Ref<engine::Object> _parent;
    Callback _onComplete;
    SpawnedObjects _spawnedObjects;
    std::vector<Ref<FlowerDraggable>> _flowers;
    bool _won = false;
};

}  // namespace game
