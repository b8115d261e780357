/*
 * Runs the whole step as one routine that plays the rounds in order. Each round sets the skin,
 * plays the cutscene, places its tap zones and repeats attempts until a correct zone is tapped,
 * then leaves a draggable card. The zones and the routine meet in `_tapped`: a zone's callback
 * fills it, and the round waits for it, reads it and empties it for the next attempt. Cards from
 * earlier rounds stay while later ones play.
 */
#include "minigames/five_step/Step5CardPickStep.h"

#include "engine/physics/BoxCollider.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "gameplay/input/TapReceiver.h"
#include "minigames/common/MiniGameSpawner.h"
#include "minigames/common/Placing.h"
#include "minigames/five_step/FreeDraggable.h"

namespace game {

void Step5CardPickStep::Begin(const Step5Data& data, engine::Object& parent, Callback onComplete) {
    _data = data;
    _parent = parent;
    _onComplete = std::move(onComplete);
    StartRoutine(RunStep5());
}

void Step5CardPickStep::Cleanup() {
    // The routine goes first, since it would otherwise carry on with a character and zones that
    // are being destroyed.
    StopAllRoutines();
    if (const Ref<engine::WorldSkeleton> skeleton = std::exchange(_skeleton, nullptr)) {
        skeleton->object().Destroy();
    }
    _trackedObjects.DestroyAll();
}

Routine Step5CardPickStep::RunStep5() {
    MiniGameSpawner::SpawnSprites(_data.backgrounds, *_parent, "S5_BG", _trackedObjects);
    MiniGameSpawner::SpawnSprites(_data.permanentFixedObjects, *_parent, "S5_Permanent", _trackedObjects);
    _skeleton = MiniGameSpawner::SpawnSkeleton(_data.skeletonEntry, *_parent, "S5_Skeleton");
    for (_currentRound = 0; _currentRound < _data.rounds.size(); ++_currentRound) {
        co_await RunRound(_currentRound);
    }
    // The character is only hidden here; `Cleanup` destroys it.
    if (_skeleton) {
        _skeleton->object().SetActive(false);
    }
    Call(_onComplete);
}

Routine Step5CardPickStep::RunRound(std::size_t index) {
    const Step5RoundData& round = _data.rounds[index];
    // An empty skin name keeps the skin of the round before.
    if (_skeleton && !round.skinName.empty()) {
        _skeleton->SetSkin(round.skinName);
    }
    co_await PlayAnimAndWait(_data.cutsceneAnimName);
    // A round whose idle has the cutscene's name does not start that animation again as a loop.
    if (round.idleAnimName != _data.cutsceneAnimName) {
        PlayAnimLoop(round.idleAnimName);
    }
    // Placed only after the cutscene, so nothing can be tapped while it plays.
    SpawnColliders(round, index);

    const auto wasTapped = [this] { return static_cast<bool>(_tapped); };
    // Only a correct zone ends the loop, so a round needs at least one. After a wrong one, its
    // animation plays to the end with the zones off, and then `_tapped` is emptied and the zones
    // come on again.
    for (bool correct = false; !correct;) {
        _tapped = nullptr;
        SetCollidersEnabled(true);
        co_await engine::Until(wasTapped);
        correct = _tapped->isCorrect;
        SetCollidersEnabled(false);
        co_await PlayAnimAndWait(_tapped->animName);
    }
    SpawnReward(round);
    ClearColliders();
}

void Step5CardPickStep::SpawnColliders(const Step5RoundData& round, std::size_t index) {
    ClearColliders();
    for (const Step5ColliderEntry& entry : round.colliders) {
        const std::string name = fmt::format("S5_Col_{}_{}", index, entry.isCorrect ? "correct" : "wrong");
        engine::Object& zone =
            PlaceObject(*_parent, entry.name.empty() ? name : entry.name, {entry.position, entry.positionZ});
        zone.transform().SetRotation(entry.rotation);
        zone.AddComponent<engine::BoxCollider>().SetSize(entry.size);
        auto& meta = zone.AddComponent<Step5ColliderMeta>();
        meta.isCorrect = entry.isCorrect;
        meta.animName = entry.animName;
        zone.AddComponent<TapReceiver>().OnTapped = [step = Ref(this), tapped = Ref(&meta)] {
            // Only the first tap of an attempt counts; later ones are dropped until the loop
            // empties `_tapped`.
            if (step && !step->_tapped) {
                step->_tapped = tapped;
            }
        };
        // Listed twice: `_activeColliders` clears the zones between rounds, and `_trackedObjects`
        // lets `Cleanup` remove them in the middle of one.
        _activeColliders.Add(zone);
        _trackedObjects.Add(zone);
    }
}

void Step5CardPickStep::ClearColliders() { _activeColliders.DestroyAll(); }

void Step5CardPickStep::SetCollidersEnabled(bool enabled) {
    for (const Ref<engine::Object>& zone : _activeColliders.all()) {
        if (zone) {
            zone->GetComponent<engine::BoxCollider>()->SetEnabled(enabled);
        }
    }
}

void Step5CardPickStep::SpawnReward(const Step5RoundData& round) {
    if (!round.rewardSprite) {
        return;
    }
    const Vec3 position(round.rewardSpawnPosition, round.rewardSpawnPositionZ);
    engine::Object& card =
        PlaceSprite(*_parent, {"S5_Reward", round.rewardSprite, position, round.rewardSortOrder, round.rewardSize})
            .object();
    card.AddComponent<engine::BoxCollider>();
    card.AddComponent<FreeDraggable>();
    _trackedObjects.Add(card);
}

Routine Step5CardPickStep::PlayAnimAndWait(std::string name) {
    // Without a playback there is nothing to wait for, and the routine ends at once.
    const Ref<engine::Playback> playback = _skeleton && !name.empty() ? _skeleton->Play(name) : nullptr;
    if (playback) {
        co_await engine::Seconds(playback->duration());
    }
}

void Step5CardPickStep::PlayAnimLoop(const std::string& name) {
    if (_skeleton && !name.empty()) {
        _skeleton->Play(name, true);
    }
}

}  // namespace game
