/*
 * Spawns the scenery, slots and flowers from a shared copy of the data, then waits for the flowers
 * to report back. Each flower is told the id of the slot it starts on and calls `CheckWin` through
 * its callback; moving it is left to `FlowerDraggable`. The first check that finds them all in
 * place starts one routine, which fades the flowers, brings in the reward and then calls
 * `_onComplete`.
 */
#include "minigames/five_step/Step3FlowerArrangeStep.h"

#include "engine/physics/BoxCollider.h"
#include "minigames/common/Fading.h"
#include "minigames/common/MiniGameSpawner.h"
#include "minigames/common/Placing.h"
#include "minigames/five_step/FlowerDraggable.h"

namespace game {
namespace {

constexpr float KeysPerUnit = 100;
constexpr float VictoryPauseSeconds = 0.3F;
constexpr float RewardPauseSeconds = 0.3F;
constexpr float RewardHoldSeconds = 0.5F;

}  // namespace

void Step3FlowerArrangeStep::Begin(const Step3Data& data, engine::Object& parent, Callback onComplete) {
    _data = std::make_shared<Step3Data>(data);
    _parent = parent;
    _onComplete = std::move(onComplete);
    _won = false;
    // The registry belongs to the class and not to this step, so what an earlier run left there
    // must go before new flowers are made.
    FlowerDraggable::ClearRegistry();
    SpawnAll();
}

void Step3FlowerArrangeStep::Cleanup() {
    _spawnedObjects.DestroyAll();
    _flowers.clear();
    FlowerDraggable::ClearRegistry();
}

glm::ivec2 Step3FlowerArrangeStep::RoundKey(Vec2 position) {
    // Positions match when both coordinates round to the same hundredth: 1.196 and 1.204 both give
    // 120, while 1.206 gives 121.
    return {engine::RoundToInt(position.x * KeysPerUnit), engine::RoundToInt(position.y * KeysPerUnit)};
}

void Step3FlowerArrangeStep::SpawnAll() {
    MiniGameSpawner::SpawnSprites(_data->backgrounds, *_parent, "S3_BG", _spawnedObjects);
    MiniGameSpawner::SpawnSprites(_data->fixedObjects, *_parent, "S3_Fixed", _spawnedObjects);
    for (const Step3SlotData& slot : _data->slots) {
        // A slot without a picture is not drawn, yet `SlotAt` can still return it, because that
        // reads the data and not the spawned objects.
        if (slot.slotSprite) {
            SpawnSlot(slot);
        }
    }
    for (const Step3FlowerData& flower : _data->flowers) {
        if (flower.sprite) {
            SpawnFlower(flower);
        }
    }
}

void Step3FlowerArrangeStep::SpawnSlot(const Step3SlotData& slot) {
    MiniGameSpriteEntry entry;
    static_cast<MiniGamePlacement&>(entry) = slot;
    entry.sprite = slot.slotSprite;
    _spawnedObjects.Keep(MiniGameSpawner::SpawnSprite(entry, *_parent, "S3_Slot_" + slot.requiredFlowerID));
}

void Step3FlowerArrangeStep::SpawnFlower(const Step3FlowerData& record) {
    const Vec3 home(record.spawnPosition, record.spawnPositionZ);
    const std::string name = record.name.empty() ? "S3_Flower_" + record.flowerID : record.name;
    engine::Object& made = PlaceSprite(*_parent, {name, record.sprite, home, record.sortOrder, record.size}).object();
    made.AddComponent<engine::BoxCollider>();
    auto& flower = made.AddComponent<FlowerDraggable>();
    flower.Initialize(record.flowerID, home, SlotAt(record.spawnPosition), _data, record, [step = Ref(this)] {
        if (step) {
            step->CheckWin();
        }
    });
    _flowers.emplace_back(flower);
    _spawnedObjects.Add(made);
}

std::string Step3FlowerArrangeStep::SlotAt(Vec2 position) const {
    const std::vector<Step3SlotData>& slots = _data->slots;
    // Searched from the back, so of several slots at one rounded position the last in the list
    // wins.
    const auto exact = std::find_if(slots.rbegin(), slots.rend(), [position](const Step3SlotData& slot) {
        return RoundKey(slot.position) == RoundKey(position);
    });
    if (exact != slots.rend()) {
        return exact->requiredFlowerID;
    }
    // Where slots share an id, the last one says where it is.
    const auto nearest = std::ranges::min_element(slots, {}, [&](const Step3SlotData& slot) {
        // With slots A at x = 0, B at 5 and A at 10, a flower at 1 measures 9 for both A entries,
        // which go by the last A, and 4 for B, so it gets B.
        const auto last =
            std::ranges::find(slots.rbegin(), slots.rend(), slot.requiredFlowerID, &Step3SlotData::requiredFlowerID);
        return engine::Distance2D(last->position, position);
    });
    return nearest != slots.end() ? nearest->requiredFlowerID : "";
}

void Step3FlowerArrangeStep::CheckWin() {
    const auto isPlaced = [](const Ref<FlowerDraggable>& flower) { return flower && flower->IsCorrectlyPlaced(); };
    // An empty reference fails the test, while an empty list passes it. `_won` keeps later calls
    // from starting the victory again.
    if (!_won && std::ranges::all_of(_flowers, isPlaced)) {
        _won = true;
        StartRoutine(VictoryThenReward());
    }
}

Routine Step3FlowerArrangeStep::VictoryThenReward() {
    co_await engine::Seconds(VictoryPauseSeconds);
    std::vector<tween::Tween> fades;
    // The fades are gathered first and awaited together, and touch goes off so that no flower can
    // be picked up while it vanishes.
    for (const Ref<FlowerDraggable>& flower : _flowers) {
        SetTouchable(*flower, false);
        auto& renderer = *flower->object().GetComponent<engine::SpriteRenderer>();
        fades.push_back(tween::Fade(renderer, 0, _data->victoryFadeDuration));
    }
    co_await AwaitAll(fades);
    co_await engine::Seconds(_data->victoryHideDelay);
    co_await ShowReward();
}

Routine Step3FlowerArrangeStep::ShowReward() {
    co_await engine::Seconds(RewardPauseSeconds);
    if (_data->rewardSprite) {
        const Vec3 start(_data->rewardSpawnPosition, _data->rewardSpawnPositionZ);
        const Vec3 target(_data->rewardTargetPosition, _data->rewardTargetPositionZ);
        const auto* reward = _spawnedObjects.Keep(MiniGameSpawner::SpawnSpriteAt(
            _data->rewardSprite, start, _data->rewardSize, _data->rewardSortOrder, *_parent, "S3_Reward"));
        co_await tween::Move(reward->transform(), target, _data->rewardMoveDuration).Ease(_data->rewardMoveEase);
        co_await engine::Seconds(RewardHoldSeconds);
    }
    // Reached without a reward picture too; then only the first pause comes before it.
    Call(_onComplete);
}

}  // namespace game
