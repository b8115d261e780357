#pragma once

#include <string>
#include <vector>

#include "core/Engine.h"
#include "engine/skeleton/SkeletonData.h"
#include "shell/between/FlowerProgressDatabaseSO.h"

namespace engine {
class CanvasGroup;
class ParticleEmitter;
class UiSkeleton;
}  // namespace engine

namespace game {

class PanelLoadingLevel;

/// Grows the plant of the between-level screen by one bud: for a level it finds the theme and the bud, poses the plant
/// as the level before left it, plays the bud and its bursts, and says when it is done. On a theme's last bud the full
/// bloom fades out under a final burst and the next plant comes up. The skeleton is the screen's, so it follows the
/// screen's choice of container. It acts only when the screen calls it; all of its routines run on this object.
///
/// Every change of animation raises a generation, so that the end of an animation that has since been replaced
/// releases no wait. `ResetUI` aborts a running progress: whatever it started stops at its next wait, and a cancelled
/// progress never reports itself done. A switch of skeleton hides the plant until its next animation starts; a bud
/// never ends with the plant hidden.
class FlowerProgressManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// Poses the plant as the level before left it, before the screen shows.
    void PrepareUI(int levelID);

    /// Plays the level's bud; `onComplete` follows its end, or comes at once when there is nothing to play.
    void ShowProgress(int levelID, Ref<engine::Object> spawnParent, Callback onComplete);

    /// Cancels everything, takes away the bursts and returns the plant to its set-up pose.
    void ResetUI();

    [[nodiscard]] bool IsLastBudOfTheme(int levelID) const;
    void SetTransformScale(Vec3 scale);

    /// The screen's plant; null without a screen or a skeleton.
    [[nodiscard]] engine::UiSkeleton* FlowerSkeleton() const;

    // The play primitives of a bud.
    void BumpGeneration() { ++_animGeneration; }
    [[nodiscard]] int generation() const { return _animGeneration; }

    /// When the idle loop plays, it plays on for `_maxIdleDuration` (or to the end of its round) before `animName`.
    Routine PlayAnimWithMixIfNeeded(std::string animName, bool loop, bool useMix);

    /// Until `animName` ends in the generation that was current at the start, or `timeout` seconds.
    Routine WaitForAnimationCompleteOrTimeout(std::string animName, float timeout);

    /// A real switch leaves the plant hidden, and `_lastSwapResult` true.
    Routine SwapSkeletonDataIfNeeded(engine::SkeletonRef newDataAsset);
    Routine FadeOutSkeleton();

    void SetAnimationDirect(const std::string& animName, bool loop);
    void SwapSkeletonDataImmediate(const engine::SkeletonRef& newDataAsset);
    void SetNewDataAsset(const engine::SkeletonRef& newDataAsset);
    void ResetToSetupPose();
    void SetSkeletonVisible(bool visible);
    [[nodiscard]] static engine::SkeletonRef GetFirstSkeletonAsset(const BudAnimationConfig* config);

    /// The plant's parts stand where its skeleton puts them, so a switch moves nothing else.
    void UpdateFlowerPositions(bool /*isRequired*/) {}

    // The bud player.
    Routine PlayBudConfig(const BudAnimationConfig* config, bool isLastBud, const PlantThemeSO* theme,
                          Callback onComplete, Callback onFirstAnimStarted, int vfxSkipAnims, bool skipFirstMix);
    Routine SpawnBudVFXDelayed(const PlantThemeSO* theme, int budIndex);
    void SpawnBudVFX(const PlantThemeSO* theme, int budIndex);
    Routine FadeAndSpawnFinalVFX(const PlantThemeSO* theme);
    Routine FadeOutSkeletonThen(Callback onDone);
    Routine PlayFinalVFX(const PlantThemeSO* theme, Callback onDone);
    Routine StopVFXEndSoundAfterDelay(float delay);
    void DestroySpawnedBudVFX();
    void DestroyFinalVFX();

    /// The bud bursts and the final burst that are on screen.
    [[nodiscard]] int SpawnedEffectCount() const;

private:
    /// Where a bud's burst stands, from its offset; in the skeleton's canvas units.
    static constexpr Vec2 BudVFXBase{-4.8593F, 241};

    /// An animation that never ends is waited for this long.
    static constexpr float AnimationTimeout = 10;

    /// The bud player's bookkeeping, for one bud.
    struct BudRun;

    Routine ProgressRoutine(int levelID, Callback onComplete);
    Routine PlayOrdinaryBud(BudRun& run);
    Routine PlayLastBud(BudRun& run);
    Routine PlayNextPlant(BudRun& run);

    /// Plays `name` once after the idle hold and waits for its end; an abort on the way is logged under `path`.
    Routine PlayAndWait(BudRun& run, std::string name, bool useMix, std::string_view path, int si, int ai);

    [[nodiscard]] std::string CurrentAnimationName() const;
    [[nodiscard]] std::string SkeletonName() const;
    void SetPlantAlpha(float alpha);
    [[nodiscard]] Ref<engine::Object> EffectParent() const;
    static void Place(engine::Object& effect, Vec2 position);

    engine::AssetRef<FlowerProgressDatabaseSO> _database;
    Ref<PanelLoadingLevel> flowerProgressUI;
    float _delayBeforeBloom = 0.5F;
    float _maxIdleDuration = 1;
    float _maxNoHoaIdleDuration = 1;
    float _vfxEndSoundDuration = 1;
    float _budVFXDelay = 0;
    float _skeletonFadeDuration = 0.5F;
    Ref<engine::CanvasGroup> _skeletonCanvasGroup;

    int _animGeneration = 0;
    bool _aborted = false;
    engine::RoutineHandle _activeRoutine;
    Ref<engine::Object> _currentSpawnParent;
    engine::RoutineHandle _soundStopRoutine;
    std::vector<Ref<engine::ParticleEmitter>> _spawnedBudVFX;
    Ref<engine::ParticleEmitter> _finalVFXInstance;
    bool _finalVFXAndFadeDone = false;
    bool _lastSwapResult = false;
};

}  // namespace game
