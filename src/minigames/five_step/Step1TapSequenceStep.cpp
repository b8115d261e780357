/*
 * Runs a step in which objects must be tapped in list order. Begin copies the records and spawns
 * the scene; the tap receivers then call OnObjectTapped with the object's index. A right tap fades
 * the object and moves the expected index on, a wrong one brings the faded objects back and
 * restarts the order, and the last right one leads to ShowReward and the completion callback.
 * _active is the gate for taps, shut during a reset and once the reward begins.
 */
#include "minigames/five_step/Step1TapSequenceStep.h"

#include <numeric>

#include "engine/physics/BoxCollider.h"
#include "gameplay/input/TapReceiver.h"
#include "minigames/common/Fading.h"
#include "minigames/common/MiniGameSpawner.h"
#include "minigames/common/Placing.h"

namespace game {
namespace {

constexpr float ReturnSeconds = 0.3F;
constexpr float RewardHoldSeconds = 0.5F;
constexpr float NoRewardHoldSeconds = 0.3F;

std::vector<std::size_t> IndicesBelow(std::size_t count) {
    std::vector<std::size_t> indices(count);
    std::iota(indices.begin(), indices.end(), 0);
    return indices;
}

}  // namespace

void Step1TapSequenceStep::Begin(const Step1Data& data, engine::Object& parent, Callback onComplete) {
    _data = data;
    _parent = parent;
    _onComplete = std::move(onComplete);
    SpawnAndActivate();
}

// The tap objects are also kept in _staticObjects, so they go with the rest. The emptied renderer
// list makes the index test in OnObjectTapped refuse a late tap.
void Step1TapSequenceStep::Cleanup() {
    _active = false;
    _staticObjects.DestroyAll();
    _tapRenderers.clear();
}

void Step1TapSequenceStep::SpawnAndActivate() {
    MiniGameSpawner::SpawnSprites(_data.backgrounds, *_parent, "S1_BG", _staticObjects);
    MiniGameSpawner::SpawnSprites(_data.fixedObjects, *_parent, "S1_Fixed", _staticObjects);
    // Sized in advance, so that an index means the same object in both lists. A record without a
    // sprite leaves an empty entry.
    _tapRenderers.resize(_data.tapObjects.size());
    for (std::size_t i = 0; i < _data.tapObjects.size(); ++i) {
        if (!_data.tapObjects[i].sprite) {
            continue;
        }
        _tapRenderers[i] = _staticObjects.Keep(&Place(*_parent, _data.tapObjects[i], fmt::format("S1_Tap_{}", i)));
        engine::Object& target = _tapRenderers[i]->object();
        target.AddComponent<engine::BoxCollider>();
        target.AddComponent<TapReceiver>().OnTapped = [step = Ref(this), i] {
            if (step) {
                step->OnObjectTapped(i);
            }
        };
    }
    _nextExpected = 0;
    _active = true;
}

void Step1TapSequenceStep::OnObjectTapped(std::size_t index) {
    if (!_active || index >= _tapRenderers.size()) {
        return;
    }
    if (index != _nextExpected) {
        _active = false;
        // If 2 is expected and 4 is tapped, the list becomes 0, 1, 4. An index below the expected
        // one is already in it and is not added twice.
        std::vector<std::size_t> gone = IndicesBelow(_nextExpected);
        if (index > _nextExpected) {
            gone.push_back(index);
        }
        FadeAway(index, [this, gone] { StartRoutine(ResetObjects(gone)); });
        return;
    }
    FadeAway(index, nullptr);
    // With three objects the third right tap raises the index to 3 and ends the sequence. The
    // reward does not wait for the last object's fade.
    if (++_nextExpected >= _data.tapObjects.size()) {
        _active = false;
        StartRoutine(ShowReward());
    }
}

void Step1TapSequenceStep::FadeAway(std::size_t index, Callback then) {
    const Ref<engine::SpriteRenderer> renderer = _tapRenderers[index];
    // The continuation runs even when there is nothing to fade; otherwise a wrong tap would leave
    // the gate shut.
    if (!renderer) {
        Call(then);
        return;
    }
    const Step1TapObject& record = _data.tapObjects[index];
    if (record.particlePrefab) {
        MiniGameSpawner::PlayParticleAt(record.particlePrefab, renderer->transform().position(), *_parent);
    }
    SetTouchable(*renderer, false);
    tween::Fade(*renderer, 0, record.fadeDuration).OnComplete(*this, [renderer, then = std::move(then)] {
        renderer->object().SetActive(false);
        Call(then);
    });
}

Routine Step1TapSequenceStep::ResetAll() {
    _active = false;
    co_await ResetObjects(IndicesBelow(_tapRenderers.size()));
}

// Takes the list by value, because the routine can outlive the callback that passes it and must
// own the list across its wait.
Routine Step1TapSequenceStep::ResetObjects(std::vector<std::size_t> indices) {
    std::vector<tween::Tween> fades;
    for (const std::size_t index : indices) {
        if (index >= _tapRenderers.size() || !_tapRenderers[index]) {
            continue;
        }
        engine::SpriteRenderer& renderer = *_tapRenderers[index];
        tween::Kill(renderer);  // A slower fade that is still running would switch the object off again.
        renderer.object().SetActive(true);
        SetTouchable(renderer, true);
        fades.push_back(tween::Fade(renderer, 1, ReturnSeconds));
    }
    co_await AwaitAll(fades);
    // Comes after the fades, so no tap counts while an object is still returning.
    _nextExpected = 0;
    _active = true;
}

Routine Step1TapSequenceStep::ShowReward() {
    if (_data.rewardSprite.sprite) {
        auto* reward = _staticObjects.Keep(MiniGameSpawner::SpawnSprite(_data.rewardSprite, *_parent, "S1_Reward"));
        reward->color.a = 0;
        co_await tween::Fade(*reward, 1, _data.rewardFadeDuration).Ease(_data.rewardFadeEase);
        co_await engine::Seconds(RewardHoldSeconds);
    } else {
        co_await engine::Seconds(NoRewardHoldSeconds);
    }
    Call(_onComplete);
}

}  // namespace game
