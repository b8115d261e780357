// The bud player of FlowerProgressManager: how one bud plays, and the bursts that go with it.
#include "core/audio/AudioManager.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Template.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSkeleton.h"
#include "shell/between/FlowerProgressManager.h"
#include "shell/between/PanelLoadingLevel.h"

namespace game {
namespace {

// How the log names the two paths of a bud.
constexpr std::string_view OrdinaryPath = "BUD THƯỜNG";
// `PlayAndWait` compares its path with `OrdinaryPath` only to decide how much it logs; the playing
// is the same for both.
constexpr std::string_view LastBudPath = "LAST BUD";

}  // namespace

// Lives in the frame of `PlayBudConfig` and is passed by reference to the routines it awaits, so
// it must not be handed to a routine started on its own. It owns neither the configuration nor the
// theme.
struct FlowerProgressManager::BudRun {
    const BudAnimationConfig* config;
    const PlantThemeSO* theme;
    Callback onFirstAnimStarted;
    int vfxSkipAnims;
    bool skipFirstMix;
    // The last name of the last sequence: the loop on which the bud comes to rest.
    std::string loopAnimName;
    // Whether the next animation may still wait for the idle loop. It starts as false when
    // `skipFirstMix` is set, although nothing has been played by then.
    bool isVeryFirstAnim;
    int animPlayedCount = 0;

    /// The bud's burst is due right after the animation numbered `vfxSkipAnims` + 1 has started.
    void CountStarted() {
        // With `vfxSkipAnims` at 2, the first two starts only raise the count, and the third finds
        // it at 2 and fires. The count only grows, so the callback runs at most once. The closing
        // loop and the next plant's introduction are not counted, so a skip number beyond the
        // counted animations brings no burst.
        if (animPlayedCount == vfxSkipAnims && onFirstAnimStarted) {
            onFirstAnimStarted();
        }
        ++animPlayedCount;
    }
};

// Reports completion at once when there is nothing to play. Otherwise it runs one of the two paths
// and reports at the end, except after an abort, where `onComplete` is dropped.
Routine FlowerProgressManager::PlayBudConfig(const BudAnimationConfig* config, bool isLastBud,
                                             const PlantThemeSO* theme, Callback onComplete,
                                             Callback onFirstAnimStarted, int vfxSkipAnims, bool skipFirstMix) {
    if (config == nullptr || config->sequences.empty()) {
        Log::Warning("[FlowerProgressManager] BudAnimationConfig trong!");
        Call(onComplete);
        co_return;
    }
    // Checked up front because both paths take the closing loop from here and count on the last
    // sequence having at least one name.
    const std::vector<std::string>& lastNames = config->sequences.back().animationNames;
    if (lastNames.empty()) {
        Log::Warning("[FlowerProgressManager] Sequence cuoi khong co animation!");
        Call(onComplete);
        co_return;
    }
    BudRun run{config,           theme,        std::move(onFirstAnimStarted), vfxSkipAnims, skipFirstMix,
               lastNames.back(), !skipFirstMix};
    Log::Info("[PlayBudConfig] START — isLastBud={}, loopAnimName={}, skeleton={}, generation={}", BoolText(isLastBud),
              run.loopAnimName, SkeletonName(), _animGeneration);
    if (isLastBud) {
        co_await PlayLastBud(run);
    } else {
        co_await PlayOrdinaryBud(run);
    }
    if (!_aborted) {
        SetSkeletonVisible(true);  // Also after a last step that holds nothing but its loop.
        Call(onComplete);
    }
}

// The name is taken by value, so it lasts across the waits. The routine returns normally after an
// abort, so its callers must test `_aborted` before they go on.
Routine FlowerProgressManager::PlayAndWait(BudRun& run, std::string name, bool useMix, std::string_view path, int si,
                                           int ai) {
    co_await PlayAnimWithMixIfNeeded(name, false, useMix);
    if (_aborted) {
        Log::Warning("[PlayBudConfig] {} si={} ai={} — ABORT after PlayAnimWithMix", path, si, ai);
        co_return;
    }
    SetSkeletonVisible(true);  // A step's own skeleton comes in hidden.
    const bool ordinary = path == OrdinaryPath;
    if (ordinary) {
        Log::Info("[PlayBudConfig] {} si={} ai={} — after PlayAnimWithMix, current={}, gen={}", path, si, ai,
                  CurrentAnimationName(), _animGeneration);
    }
    // From here on no later animation of this bud waits for an idle loop.
    run.isVeryFirstAnim = false;
    // Comes after the idle hold, so the burst is timed from the real start of the animation and
    // not from the request for it.
    run.CountStarted();
    Log::Info("[PlayBudConfig] {} si={} ai={} — WaitForComplete{}: {}, gen={}", path, si, ai, ordinary ? " START" : "",
              name, _animGeneration);
    // `PlayAnimWithMixIfNeeded` has just raised the generation, and the wait takes that value as
    // its own. Raising it again between the two would make no difference, but doing so during the
    // wait would leave only the timeout to end it.
    co_await WaitForAnimationCompleteOrTimeout(name, AnimationTimeout);
    if (_aborted) {
        Log::Warning("[PlayBudConfig] {} si={} ai={} — ABORT after WaitComplete", path, si, ai);
        co_return;
    }
    if (ordinary) {
        Log::Info("[PlayBudConfig] {} si={} ai={} — WaitForComplete DONE: {}, current now={}, gen={}", path, si, ai,
                  name, CurrentAnimationName(), _animGeneration);
    } else {
        Log::Info("[PlayBudConfig] {} si={} ai={} — WaitForComplete DONE: {}", path, si, ai, name);
    }
}

// Every step plays in full; the plant comes to rest on the loop of the last.
Routine FlowerProgressManager::PlayOrdinaryBud(BudRun& run) {
    const std::vector<SkeletonAnimSequence>& sequences = run.config->sequences;
    const int seqCount = static_cast<int>(sequences.size());
    for (int si = 0; si < seqCount; ++si) {
        const SkeletonAnimSequence& sequence = sequences[static_cast<std::size_t>(si)];
        const bool isLastSeq = si == seqCount - 1;
        bool swapped = false;
        if (sequence.skeletonDataAsset) {
            co_await SwapSkeletonDataIfNeeded(sequence.skeletonDataAsset);
            // Read at once, before another switch can overwrite the shared result.
            swapped = _lastSwapResult;
            Log::Info("[PlayBudConfig] BUD THƯỜNG si={} — SwapSkeleton={}, swapped={}", si,
                      sequence.skeletonDataAsset->name, BoolText(swapped));
        }
        if (_aborted) {
            Log::Warning("[PlayBudConfig] BUD THƯỜNG si={} — ABORT after swap", si);
            co_return;
        }
        // The last name of the last sequence is held back as the closing loop. Two sequences of 2
        // and 3 names play 2 + 2 animations and then loop the fifth; a last sequence with a single
        // name plays nothing here.
        const int playCount = static_cast<int>(sequence.animationNames.size()) - (isLastSeq ? 1 : 0);
        Log::Info("[PlayBudConfig] BUD THƯỜNG si={} isLastSeq={} — playCount={}", si, BoolText(isLastSeq), playCount);
        for (int ai = 0; ai < playCount; ++ai) {
            const std::string name = sequence.animationNames[static_cast<std::size_t>(ai)];
            if (name.empty()) {
                continue;
            }
            // A switch has cleared the tracks, so there is no idle loop left to play out.
            const bool useMix = run.isVeryFirstAnim && !swapped;
            Log::Info("[PlayBudConfig] BUD THƯỜNG si={} ai={} — PlayAnimWithMix: {} → {}, useMix={}, gen={}", si, ai,
                      CurrentAnimationName(), name, BoolText(useMix), _animGeneration);
            co_await PlayAndWait(run, name, useMix, OrdinaryPath, si, ai);
            if (_aborted) {
                co_return;
            }
        }
    }
    if (_aborted) {
        Log::Warning("[PlayBudConfig] BUD THƯỜNG — ABORT before SetAnimationDirect");
        co_return;
    }
    Log::Info("[PlayBudConfig] BUD THƯỜNG — SetAnimationDirect(loop=true): {} → {}, gen={}", CurrentAnimationName(),
              run.loopAnimName, _animGeneration);
    // Set without a wait, since a loop has no end to wait for; the bud counts as done as soon as
    // it starts.
    SetAnimationDirect(run.loopAnimName, true);
    Log::Info("[PlayBudConfig] BUD THƯỜNG — after SetAnimationDirect, current={}, gen={}", CurrentAnimationName(),
              _animGeneration);
    Log::Info("[PlayBudConfig] BUD THƯỜNG — onComplete fired");
}

// Up to the full bloom, which holds while the plant fades under the final burst; then the next plant.
Routine FlowerProgressManager::PlayLastBud(BudRun& run) {
    const std::vector<SkeletonAnimSequence>& sequences = run.config->sequences;
    const int seqCount = static_cast<int>(sequences.size());
    // The last sequence belongs to the next plant and is left to `PlayNextPlant`. With three
    // sequences, 0 and 1 play here. With only one, the loop does nothing, and there is neither
    // full bloom nor final burst.
    for (int si = 0; si < seqCount - 1; ++si) {
        const SkeletonAnimSequence& sequence = sequences[static_cast<std::size_t>(si)];
        bool swapped = false;
        // Both conditions meet only when the theme's first bud is also its last. `PrepareUI` has
        // by then chosen that sequence's skeleton, and leaving out the switch keeps the plant as
        // it was posed.
        if (sequence.skeletonDataAsset && !(run.skipFirstMix && si == 0)) {
            co_await SwapSkeletonDataIfNeeded(sequence.skeletonDataAsset);
            swapped = _lastSwapResult;
            Log::Info("[PlayBudConfig] LAST BUD si={} — SwapSkeleton={}, swapped={}", si,
                      sequence.skeletonDataAsset->name, BoolText(swapped));
        }
        if (_aborted) {
            Log::Warning("[PlayBudConfig] LAST BUD si={} — ABORT after swap", si);
            co_return;
        }
        const int nameCount = static_cast<int>(sequence.animationNames.size());
        for (int ai = 0; ai < nameCount; ++ai) {
            const std::string name = sequence.animationNames[static_cast<std::size_t>(ai)];
            if (name.empty()) {
                continue;
            }
            // The full bloom is the last name of the last sequence but one: with three sequences,
            // the end of sequence 1. It loops instead of playing once, so the plant keeps moving
            // through the hold and the fade.
            if (si == seqCount - 2 && ai == nameCount - 1) {
                Log::Info("[PlayBudConfig] LAST BUD si={} ai={} — SetAnimation(loop=true): {} → {}, gen={}", si, ai,
                          CurrentAnimationName(), name, _animGeneration);
                BumpGeneration();
                FlowerSkeleton()->Play(name, true);
                Log::Info("[PlayBudConfig] LAST BUD — after BumpGen, gen={}", _animGeneration);
                run.CountStarted();
                run.isVeryFirstAnim = false;
                // Must be reset before the routine starts; a value left from an earlier theme
                // would end the wait below at once.
                _finalVFXAndFadeDone = false;
                StartRoutine(FadeAndSpawnFinalVFX(run.theme));
                // An aborted `FadeAndSpawnFinalVFX` does not set its flag, so the wait has to look
                // at `_aborted` too.
                co_await engine::Until([this] { return _finalVFXAndFadeDone || _aborted; });
                Log::Info("[PlayBudConfig] LAST BUD — FadeAndSpawnFinalVFX done");
                if (_aborted) {
                    Log::Warning("[PlayBudConfig] LAST BUD — ABORT after FadeVFX");
                    co_return;
                }
                continue;
            }
            const bool useMix = run.isVeryFirstAnim && !swapped;
            Log::Info("[PlayBudConfig] LAST BUD si={} ai={} — PlayAnimWithMix: {} → {}, useMix={}, gen={}", si, ai,
                      CurrentAnimationName(), name, BoolText(useMix), _animGeneration);
            co_await PlayAndWait(run, name, useMix, LastBudPath, si, ai);
            if (_aborted) {
                co_return;
            }
        }
    }
    co_await PlayNextPlant(run);
}

// The last step brings in the next plant: hidden while its skeleton comes in, shown as its introduction starts.
Routine FlowerProgressManager::PlayNextPlant(BudRun& run) {
    const SkeletonAnimSequence& lastSeq = run.config->sequences.back();
    Log::Info("[PlayBudConfig] LAST BUD — bước 2 lastSeq, skeleton target={}",
              lastSeq.skeletonDataAsset ? lastSeq.skeletonDataAsset->name : "NULL");
    // The fade has normally hidden the plant already, but a bud with a single sequence gets here
    // with it still visible.
    SetSkeletonVisible(false);
    if (lastSeq.skeletonDataAsset) {
        co_await SwapSkeletonDataIfNeeded(lastSeq.skeletonDataAsset);
        Log::Info("[PlayBudConfig] LAST BUD — lastSeq swap done, swapped={}", BoolText(_lastSwapResult));
    }
    if (_aborted) {
        Log::Warning("[PlayBudConfig] LAST BUD — ABORT after lastSeq swap");
        co_return;
    }
    // Done even without a switch, so the old plant's bloom does not run on under the introduction
    // and a wait from before cannot take a new completion for its own.
    BumpGeneration();
    FlowerSkeleton()->ClearTracks();
    // All names but the last, which is the closing loop: three names give two introductions, and
    // one name gives none.
    const int introCount = static_cast<int>(lastSeq.animationNames.size()) - 1;
    for (int ai = 0; ai < introCount; ++ai) {
        const std::string name = lastSeq.animationNames[static_cast<std::size_t>(ai)];
        if (name.empty()) {
            continue;
        }
        Log::Info("[PlayBudConfig] LAST BUD lastSeq ai={} — SetAnimation(loop=false): {} → {}, gen={}", ai,
                  CurrentAnimationName(), name, _animGeneration);
        BumpGeneration();
        FlowerSkeleton()->Play(name, false);
        // The plant is shown one frame after the animation starts, so the change of pose itself
        // stays out of sight.
        co_await engine::NextFrame();
        if (_aborted) {
            Log::Warning("[PlayBudConfig] LAST BUD lastSeq ai={} — ABORT after SetAnim", ai);
            co_return;
        }
        SetSkeletonVisible(true);
        // When the animation is still the current one, its own duration sets the wait, so no
        // completion event is needed. If something else is playing, the wait falls back on the
        // completion or the timeout.
        if (const Ref<engine::Playback> playing = FlowerSkeleton()->current(); playing && playing->name() == name) {
            const float seconds = playing->duration();
            Log::Info("[PlayBudConfig] LAST BUD lastSeq ai={} — WaitDuration: {}, duration={:.2f}s", ai, name, seconds);
            co_await engine::Seconds(seconds);
        } else {
            Log::Info("[PlayBudConfig] LAST BUD lastSeq ai={} — WaitForComplete fallback: {}", ai, name);
            co_await WaitForAnimationCompleteOrTimeout(name, AnimationTimeout);
        }
        if (_aborted) {
            Log::Warning("[PlayBudConfig] LAST BUD lastSeq ai={} — ABORT after wait", ai);
            co_return;
        }
        Log::Info("[PlayBudConfig] LAST BUD lastSeq ai={} — DONE: {}", ai, name);
    }
    if (_aborted) {
        Log::Warning("[PlayBudConfig] LAST BUD — ABORT before loop idle");
        co_return;
    }
    Log::Info("[PlayBudConfig] LAST BUD — SetAnimationDirect(loop=true): {} → {}, gen={}", CurrentAnimationName(),
              run.loopAnimName, _animGeneration);
    // Without introductions the plant is still hidden at this point; `PlayBudConfig` shows it
    // after this routine returns.
    SetAnimationDirect(run.loopAnimName, true);
    Log::Info("[PlayBudConfig] LAST BUD — onComplete fired, gen={}", _animGeneration);
}

// The delay covers sound and burst together, and 0 or less means at once. The sound also plays for
// a theme without a burst template.
Routine FlowerProgressManager::SpawnBudVFXDelayed(const PlantThemeSO* theme, int budIndex) {
    if (theme == nullptr) {
        co_return;
    }
    if (_budVFXDelay > 0) {
        co_await engine::Seconds(_budVFXDelay);
    }
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->PlayFlowerBloom();
    }
    SpawnBudVFX(theme, budIndex);
}

// The burst becomes a child of the skeleton's object, so it moves and scales with the plant.
// `theme` must not be null; `SpawnBudVFXDelayed` checks it.
void FlowerProgressManager::SpawnBudVFX(const PlantThemeSO* theme, int budIndex) {
    engine::UiSkeleton* skeleton = FlowerSkeleton();
    if (!theme->vfxPrefab || skeleton == nullptr) {
        return;
    }
    engine::Object& copy = engine::Instantiate(*theme->vfxPrefab, &skeleton->object());
    const auto bud = static_cast<std::size_t>(budIndex);
    // A bud without an entry in the list uses a zero offset and gets its burst at `BudVFXBase`. An
    // offset of (10, 20) puts it at (5.1407, 261).
    const Vec2 offset = bud < theme->vfxOffsets.size() ? theme->vfxOffsets[bud] : Vec2(0);
    Place(copy, offset + BudVFXBase);
    // The template has to carry a `ParticleEmitter`, as the effect is played and tracked through
    // it.
    auto* effect = copy.GetComponent<engine::ParticleEmitter>();
    effect->Play();
    _spawnedBudVFX.emplace_back(*effect);
}

// Sets the anchored position on UI objects and the local position on others. Rotation and scale
// are reset as well, so whatever the template had for them is lost.
void FlowerProgressManager::Place(engine::Object& effect, Vec2 position) {
    if (auto* rect = effect.GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        effect.transform().SetLocalPosition(Vec3(position, 0));
    }
    effect.transform().SetLocalRotation(0);
    effect.transform().SetLocalScale(Vec3(1, 1, 1));
}

Routine FlowerProgressManager::FadeAndSpawnFinalVFX(const PlantThemeSO* theme) {
    // A negative `_maxNoHoaIdleDuration` hands the choice to the theme's `bloomHoldDuration`; 0
    // starts the fade without a hold.
    const float hold = _maxNoHoaIdleDuration >= 0 ? _maxNoHoaIdleDuration : theme->bloomHoldDuration;
    if (hold > 0) {
        co_await engine::Seconds(hold);
    }
    if (_aborted) {
        co_return;
    }
    // Shared, since an abort ends this wait while the two may still run.
    struct Both {
        bool faded = false;
        bool burst = false;
    };
    const auto both = std::make_shared<Both>();
    // Fade and burst run side by side, so this step takes as long as the longer of them, not their
    // sum.
    StartRoutine(FadeOutSkeletonThen([both] { both->faded = true; }));
    StartRoutine(PlayFinalVFX(theme, [both] { both->burst = true; }));
    const Both& done = *both;
    co_await engine::Until([this, &done] { return (done.faded && done.burst) || _aborted; });
    if (!_aborted) {
        _finalVFXAndFadeDone = true;
    }
}

// Calls back even when there is no skeleton to fade, because `FadeOutSkeleton` then simply
// returns; the wait for both still ends.
Routine FlowerProgressManager::FadeOutSkeletonThen(Callback onDone) {
    co_await FadeOutSkeleton();
    Call(onDone);
}

// Prefers the parent given to `ShowProgress`, then the screen's object, and as a last resort this
// component's own object.
Ref<engine::Object> FlowerProgressManager::EffectParent() const {
    if (_currentSpawnParent) {
        return _currentSpawnParent;
    }
    return flowerProgressUI ? Ref<engine::Object>(flowerProgressUI->object()) : Ref<engine::Object>(object());
}

Routine FlowerProgressManager::PlayFinalVFX(const PlantThemeSO* theme, Callback onDone) {
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->PlayVFXEnd();
    }
    // A negative duration starts no timer, and the sound is left to end by itself or through
    // `ResetUI`. An earlier timer is stopped first, so it cannot cut the new sound short.
    if (_vfxEndSoundDuration >= 0) {
        _soundStopRoutine.Stop();
        _soundStopRoutine = StartRoutine(StopVFXEndSoundAfterDelay(_vfxEndSoundDuration));
    }
    // A theme without a final burst of its own reuses its bud burst. With neither, `onDone` is
    // still called, or the wait for fade and burst would not end.
    const engine::TemplateRef& effectTemplate = theme->finalVFXPrefab ? theme->finalVFXPrefab : theme->vfxPrefab;
    if (!effectTemplate) {
        Call(onDone);
        co_return;
    }
    engine::Object& copy = engine::Instantiate(*effectTemplate, EffectParent().get());
    Place(copy, theme->finalVFXPosition);
    auto* effect = copy.GetComponent<engine::ParticleEmitter>();
    _finalVFXInstance = *effect;
    // The loop below waits for the particles to die out, which a looping effect would not do
    // before the timeout.
    effect->settings.loop = false;
    effect->Play();
    // The longest the burst should last, plus a second's margin: a duration of 2 and a longest
    // lifetime of 1.5 give 4.5 seconds.
    const float timeout = effect->settings.duration + effect->settings.lifetime.max + 1;
    // The reference is tested again each frame because `DestroyFinalVFX` can clear it during the
    // wait. Neither the normal end nor the timeout removes the effect; it stays tracked until
    // `DestroyFinalVFX`.
    for (float elapsed = 0; _finalVFXInstance && _finalVFXInstance->IsAlive();) {
        elapsed += Time().deltaTime();
        if (elapsed >= timeout) {
            Log::Warning("[FlowerProgressManager] PlayFinalVFX timeout.");
            break;
        }
        co_await engine::NextFrame();
    }
    Call(onDone);
}

Routine FlowerProgressManager::StopVFXEndSoundAfterDelay(float delay) {
    co_await engine::Seconds(delay);
    if (AudioManager* audio = AudioManager::Registered()) {
        audio->StopVFXEnd();
    }
    // The timer has done its work, so its handle is let go and a later `Stop` has nothing to act
    // on.
    _soundStopRoutine = {};
}

void FlowerProgressManager::DestroySpawnedBudVFX() {
    for (const Ref<engine::ParticleEmitter>& effect : _spawnedBudVFX) {
        // An effect may already be gone by the time of the clean-up, so each reference is tested
        // before use.
        if (effect) {
            effect->object().Destroy();
        }
    }
    _spawnedBudVFX.clear();
}

void FlowerProgressManager::DestroyFinalVFX() {
    if (_finalVFXInstance) {
        _finalVFXInstance->object().Destroy();
    }
    _finalVFXInstance = {};
}

int FlowerProgressManager::SpawnedEffectCount() const {
    int count = _finalVFXInstance ? 1 : 0;
    for (const Ref<engine::ParticleEmitter>& effect : _spawnedBudVFX) {
        // An effect already marked for destruction is left out, even while its reference still
        // holds.
        count += effect && !effect->object().IsDoomed() ? 1 : 0;
    }
    return count;
}

}  // namespace game
