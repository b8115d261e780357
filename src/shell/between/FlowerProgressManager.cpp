/*
 * Chooses the plant's theme and bud for a level, poses the plant beforehand and supplies the steps
 * from which a bud is played. `PrepareUI` sets the starting pose, `ShowProgress` starts
 * `ProgressRoutine`, and that hands the bud's configuration to `PlayBudConfig`. The routines share
 * `_aborted`, which they test after their waits, and `_animGeneration`, which ties a completion
 * wait to the animation it was started for. `ResetUI` leaves `_aborted` set until the next
 * `ShowProgress` clears it.
 */
#include "shell/between/FlowerProgressManager.h"

#include "core/audio/AudioManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiSkeleton.h"
#include "shell/between/PanelLoadingLevel.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<FlowerProgressManager>("FlowerProgressManager");

/// Ends a subscription to a skeleton's completions with the routine that made it, however that ends.
class CompletionWatch {
public:
    // The handlers passed in hold references to locals of a waiting routine. The watch must
    // therefore be declared after those locals, so that it is destroyed, and unsubscribed, before
    // they are.
    CompletionWatch(engine::UiSkeleton& skeleton, const engine::Referable& owner,
                    std::function<void(const engine::Playback&)> handler)
        : _skeleton(skeleton), _id(skeleton.OnCompleted.Subscribe(owner, std::move(handler))) {}
    ~CompletionWatch() { End(); }
    CompletionWatch(const CompletionWatch&) = delete;
    CompletionWatch& operator=(const CompletionWatch&) = delete;

    // Clearing the reference makes a second call do nothing, so the destructor can follow an
    // explicit `End`.
    void End() {
        if (_skeleton) {
            _skeleton->OnCompleted.Unsubscribe(_id);
        }
        _skeleton = {};
    }

private:
    Ref<engine::UiSkeleton> _skeleton;
    engine::SubscriptionId _id;
};

}  // namespace

void FlowerProgressManager::Describe(engine::Fields& fields) {
    fields("_database", _database);
    fields("flowerProgressUI", flowerProgressUI);
    fields("_delayBeforeBloom", _delayBeforeBloom);
    fields("_maxIdleDuration", _maxIdleDuration);
    fields("_maxNoHoaIdleDuration", _maxNoHoaIdleDuration);
    fields("_vfxEndSoundDuration", _vfxEndSoundDuration);
    fields("_budVFXDelay", _budVFXDelay);
    fields("_skeletonFadeDuration", _skeletonFadeDuration);
    fields("_skeletonCanvasGroup", _skeletonCanvasGroup);
}

engine::UiSkeleton* FlowerProgressManager::FlowerSkeleton() const {
    return flowerProgressUI ? flowerProgressUI->FlowerSkeleton() : nullptr;
}

// `_aborted` is cleared before the start, since a value left by `ResetUI` would end the new
// routine after its first delay. The spawn parent is kept for the final burst, which looks it up
// much later.
void FlowerProgressManager::ShowProgress(int levelID, Ref<engine::Object> spawnParent, Callback onComplete) {
    _aborted = false;
    _currentSpawnParent = spawnParent;
    _activeRoutine.Stop();
    _activeRoutine = StartRoutine(ProgressRoutine(levelID, std::move(onComplete)));
}

Routine FlowerProgressManager::ProgressRoutine(int levelID, Callback onComplete) {
    const PlantThemeSO* theme = _database ? _database->GetThemeForLevel(levelID) : nullptr;
    const int budIndex = _database ? _database->GetBudIndex(levelID) : 0;
    Log::Info("[FlowerProgress] ProgressRoutine — levelID={}, theme={}, budIndex={}", levelID,
              theme != nullptr ? theme->themeName : "NULL", budIndex);
    // The early exits still report completion, so that a screen waiting for `onComplete` is not
    // held up by a level without a playable bud.
    if (theme == nullptr) {
        Log::Error("[FlowerProgressManager] Khong tim thay theme cho level {}", levelID);
        Call(onComplete);
        co_return;
    }
    // Also catches the -1 that `GetBudIndex` gives for a theme without buds.
    if (budIndex < 0 || budIndex >= static_cast<int>(theme->budAnimConfigs.size())) {
        Log::Error("[FlowerProgressManager] budIndex {} ngoai range.", budIndex);
        Call(onComplete);
        co_return;
    }
    const bool isLastBudOfTheme = theme->BudCount() == budIndex + 1;
    co_await engine::Seconds(_delayBeforeBloom);
    if (_aborted) {
        co_return;
    }
    // This reference points into the theme's own list and is used across all the waits of the bud,
    // so the list must not change while a bud plays.
    const BudAnimationConfig& config = theme->budAnimConfigs[static_cast<std::size_t>(budIndex)];
    // The burst runs as a routine of its own, so `_budVFXDelay` does not hold up the bud's
    // animations.
    Callback onFirstAnimStarted = [this, theme, budIndex] { StartRoutine(SpawnBudVFXDelayed(theme, budIndex)); };
    // The first bud of a theme passes true for `skipFirstMix`: no earlier bud's idle loop has to
    // be played out before it.
    co_await PlayBudConfig(&config, isLastBudOfTheme, theme, std::move(onComplete), std::move(onFirstAnimStarted),
                           config.vfxSkipFirstAnims, budIndex == 0);
}

// A theme can only have come from the database, so the null test on it covers `_database` as well.
bool FlowerProgressManager::IsLastBudOfTheme(int levelID) const {
    const PlantThemeSO* theme = _database ? _database->GetThemeForLevel(levelID) : nullptr;
    return theme != nullptr && _database->GetBudIndex(levelID) == theme->BudCount() - 1;
}

// Bud 0 loops the first animation of its own configuration. A later bud loops the last animation
// of the bud before it: for bud 3 that is the last name of the last sequence in `configs[2]`.
// Where the configuration gives no usable pose, the plant mostly falls back to its set-up pose.
void FlowerProgressManager::PrepareUI(int levelID) {
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (skeleton == nullptr) {
        return;
    }
    const PlantThemeSO* theme = _database ? _database->GetThemeForLevel(levelID) : nullptr;
    if (theme == nullptr) {
        ResetToSetupPose();
        return;
    }
    const int budIndex = _database->GetBudIndex(levelID);
    const std::vector<BudAnimationConfig>& configs = theme->budAnimConfigs;
    std::string name;
    if (budIndex <= 0) {
        // A skeleton found here also proves that the first configuration has at least one
        // sequence, which the access to `sequences.front()` below relies on.
        const engine::SkeletonRef data = configs.empty() ? nullptr : GetFirstSkeletonAsset(&configs.front());
        if (data == nullptr) {
            ResetToSetupPose();
            return;
        }
        SwapSkeletonDataImmediate(data);
        const std::vector<std::string>& names = configs.front().sequences.front().animationNames;
        if (names.empty()) {
            return;
        }
        name = names.front();
    } else {
        const auto before = static_cast<std::size_t>(budIndex - 1);
        if (configs.size() <= before || configs[before].sequences.empty()) {
            ResetToSetupPose();
            return;
        }
        const SkeletonAnimSequence& last = configs[before].sequences.back();
        // Without a skeleton of its own, the last sequence plays on whatever skeleton is already
        // set.
        if (last.skeletonDataAsset) {
            SwapSkeletonDataImmediate(last.skeletonDataAsset);
        }
        if (last.animationNames.empty()) {
            ResetToSetupPose();
            return;
        }
        name = last.animationNames.back();
    }
    if (name.empty()) {
        return;
    }
    BumpGeneration();
    skeleton->Play(name, true);
}

// `FadeAndSpawnFinalVFX` runs outside `_activeRoutine`, so stopping the handle does not reach it;
// the flag does, and is therefore set first.
void FlowerProgressManager::ResetUI() {
    _aborted = true;
    _activeRoutine.Stop();
    _activeRoutine = {};
    _lastSwapResult = false;
    BumpGeneration();
    // The timer is dropped because the sound is silenced right here; left running, it could cut
    // off the sound of a later bud.
    _soundStopRoutine.Stop();
    _soundStopRoutine = {};
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->StopVFXEnd();
    }
    ResetToSetupPose();
    // A fade or a switch of skeleton may have left the plant at alpha 0.
    SetSkeletonVisible(true);
    DestroySpawnedBudVFX();
    DestroyFinalVFX();
}

void FlowerProgressManager::SetTransformScale(Vec3 scale) { transform().SetLocalScale(scale); }

void FlowerProgressManager::ResetToSetupPose() {
    if (engine::UiSkeleton* skeleton = FlowerSkeleton()) {
        skeleton->ClearTracks();  // A skeleton that plays nothing stands in its set-up pose.
    }
}

// Takes the first sequence that names a skeleton, which need not be the first in the list.
engine::SkeletonRef FlowerProgressManager::GetFirstSkeletonAsset(const BudAnimationConfig* config) {
    if (config == nullptr) {
        return nullptr;
    }
    for (const SkeletonAnimSequence& sequence : config->sequences) {
        if (sequence.skeletonDataAsset) {
            return sequence.skeletonDataAsset;
        }
    }
    return nullptr;
}

// Tracks go before the data changes, so no animation of the old skeleton is still playing when the
// new one comes in.
void FlowerProgressManager::SetNewDataAsset(const engine::SkeletonRef& newDataAsset) {
    if (engine::UiSkeleton* skeleton = FlowerSkeleton()) {
        skeleton->ClearTracks();
        skeleton->SetData(newDataAsset);
    }
}

// Stops the current animation and raises the generation even when the skeleton stays the same.
// Unlike `SwapSkeletonDataIfNeeded` it leaves the alpha alone, so the plant does not become
// hidden.
void FlowerProgressManager::SwapSkeletonDataImmediate(const engine::SkeletonRef& newDataAsset) {
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (skeleton == nullptr || !newDataAsset) {
        return;
    }
    const bool same = skeleton->data() == newDataAsset;
    skeleton->ClearTracks();
    BumpGeneration();
    if (!same) {
        SetNewDataAsset(newDataAsset);
        BumpGeneration();
        skeleton->ClearTracks();
    }
}

// The routine returns no value, so the outcome goes through `_lastSwapResult`; read it right after
// the await, as the next call resets it. When the skeleton is already the right one, the tracks
// are left alone and the current animation plays on.
Routine FlowerProgressManager::SwapSkeletonDataIfNeeded(engine::SkeletonRef newDataAsset) {
    _lastSwapResult = false;
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (skeleton == nullptr || !newDataAsset || skeleton->data() == newDataAsset) {
        co_return;
    }
    // Stays disabled until the colour's alpha is 0, so the new plant is never enabled while still
    // visible.
    skeleton->SetEnabled(false);
    skeleton->ClearTracks();
    BumpGeneration();
    SetNewDataAsset(newDataAsset);
    UpdateFlowerPositions(true);
    BumpGeneration();
    skeleton->ClearTracks();
    skeleton->color.a = 0;  // The new plant stays hidden until something shows it.
    skeleton->SetEnabled(true);
    _lastSwapResult = true;
}

Routine FlowerProgressManager::PlayAnimWithMixIfNeeded(std::string animName, bool loop, bool useMix) {
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (skeleton == nullptr || animName.empty()) {
        co_return;
    }
    if (const Ref<engine::Playback> idle = skeleton->current(); useMix && idle && idle->loop()) {
        // 0 plays the next animation at once, and a negative value waits for the idle loop's round
        // to end. At 1 second with frames of 0.25 seconds, the hold lasts four frames.
        if (_maxIdleDuration >= 0) {
            for (float elapsed = 0; elapsed < _maxIdleDuration && !_aborted; elapsed += Time().deltaTime()) {
                co_await engine::NextFrame();
            }
        } else {
            bool roundEnded = false;
            const CompletionWatch watch(*skeleton, *this, [&roundEnded, idle](const engine::Playback& playback) {
                // Compares the playback itself, not its name, so another animation's completion
                // does not end the hold.
                roundEnded = roundEnded || &playback == idle.get();
            });
            co_await engine::Until([this, &roundEnded] { return roundEnded || _aborted; });
        }
    }
    // Fetched again because the screen or its skeleton may have gone during the hold.
    skeleton = FlowerSkeleton();
    if (_aborted || skeleton == nullptr) {
        co_return;
    }
    BumpGeneration();
    skeleton->Play(animName, loop);
}

// Call it after the animation has started, since the generation is taken on entry. If it is 7 then
// and a later change raises it to 8, even a completion of the same name is ignored and the wait
// runs to its timeout. Completion, timeout and abort look alike to the caller, which must test
// `_aborted` itself.
Routine FlowerProgressManager::WaitForAnimationCompleteOrTimeout(std::string animName, float timeout) {
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (skeleton == nullptr) {
        co_return;
    }
    const int myGeneration = _animGeneration;
    bool done = false;
    CompletionWatch watch(*skeleton, *this, [this, &done, myGeneration, animName](const engine::Playback& playback) {
        done = done || (_animGeneration == myGeneration && playback.name() == animName);
    });
    for (float elapsed = 0; !done && elapsed < timeout && !_aborted; elapsed += Time().deltaTime()) {
        co_await engine::NextFrame();
    }
    watch.End();
}

void FlowerProgressManager::SetAnimationDirect(const std::string& animName, bool loop) {
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (skeleton == nullptr || animName.empty()) {
        Log::Warning("[FlowerProgressManager] Anim loop cuoi cung la null/empty.");
        return;
    }
    BumpGeneration();
    skeleton->Play(animName, loop);
}

// A canvas group, when set, takes the alpha in place of the skeleton's colour; the other one is
// not touched.
void FlowerProgressManager::SetPlantAlpha(float alpha) {
    if (_skeletonCanvasGroup) {
        _skeletonCanvasGroup->alpha = alpha;
    } else if (engine::UiSkeleton* skeleton = FlowerSkeleton()) {
        skeleton->color.a = alpha;
    }
}

// A switch of skeleton hides the plant by its colour, so showing it through a canvas group restores that too.
void FlowerProgressManager::SetSkeletonVisible(bool visible) {
    SetPlantAlpha(visible ? 1 : 0);
    if (engine::UiSkeleton* skeleton = FlowerSkeleton(); visible && skeleton != nullptr) {
        skeleton->color.a = 1;
    }
}

Routine FlowerProgressManager::FadeOutSkeleton() {
    if (FlowerSkeleton() == nullptr) {
        co_return;
    }
    // Time is added before the alpha is set: 0.5 seconds in frames of 0.25 gives 0.5, then 0. A
    // duration of 0 skips the loop, and with it the division, and hides the plant at once.
    for (float elapsed = 0; elapsed < _skeletonFadeDuration;) {
        elapsed += Time().deltaTime();
        SetPlantAlpha(1 - engine::Clamp01(elapsed / _skeletonFadeDuration));
        co_await engine::NextFrame();
    }
    SetSkeletonVisible(false);
}

std::string FlowerProgressManager::CurrentAnimationName() const {
    const engine::UiSkeleton* skeleton = FlowerSkeleton();
    const Ref<engine::Playback> playing = skeleton != nullptr ? skeleton->current() : Ref<engine::Playback>();
    return playing ? playing->name() : "NULL";
}

std::string FlowerProgressManager::SkeletonName() const {
    const engine::UiSkeleton* skeleton = FlowerSkeleton();
    return skeleton != nullptr && skeleton->data() ? skeleton->data()->name : "NULL";
}

}  // namespace game
