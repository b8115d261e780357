/*
 * Turns records into scene objects by way of the Placing helpers, adding log lines and refusing
 * what lacks its sprite, skeleton data or prefab. The functions are static and keep no state: a
 * new object goes back to the caller as a pointer, or into the caller's SpawnedObjects when a list
 * of sprites is spawned. A particle effect is not handed back, so its destruction is scheduled as
 * it starts. Cutscenes are passed on to CutscenePlayer, whose routine the caller has to run.
 */
#include "minigames/common/MiniGameSpawner.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/common/CutscenePlayer.h"
#include "minigames/common/Placing.h"

namespace game {
namespace {

// Seconds that an effect is kept beyond its emitter's play time.
constexpr float EffectGraceSeconds = 0.5F;

}  // namespace

engine::SpriteRenderer* MiniGameSpawner::SpawnSprite(const MiniGameSpriteEntry& entry, engine::Object& parent,
                                                     const std::string& name) {
    if (!entry.sprite) {
        Log::Warning("[MiniGameSpawner] SpawnSprite FAILED -> entry hoặc sprite null");
        return nullptr;
    }
    Log::Info("[MiniGameSpawner] SpawnSprite -> {}", name);
    engine::SpriteRenderer& renderer = Place(parent, entry, name);
    Log::Info("[MiniGameSpawner] Sprite spawned | Pos={} | Scale={} | Order={}", renderer.transform().position(),
              renderer.transform().localScale(), renderer.sortingOrder);
    return &renderer;
}

void MiniGameSpawner::SpawnSprites(const std::vector<MiniGameSpriteEntry>& entries, engine::Object& parent,
                                   const std::string& name, SpawnedObjects& made) {
    for (const MiniGameSpriteEntry& entry : entries) {
        // An entry without a sprite yields null here, and that null goes to Keep as well, so Keep
        // has to accept it.
        made.Keep(SpawnSprite(entry, parent, name));
    }
}

engine::SpriteRenderer* MiniGameSpawner::SpawnSpriteAt(const engine::SpriteRef& sprite, Vec3 position, Vec2 size,
                                                       int sortOrder, engine::Object& parent, const std::string& name) {
    if (!sprite) {
        Log::Warning("[MiniGameSpawner] SpawnSpriteAt FAILED -> sprite null");
        return nullptr;
    }
    Log::Info("[MiniGameSpawner] SpawnSpriteAt -> {}", name);
    // The placement leaves out its last field, so the sizing is the default Scale and `size` is a
    // factor, not a measure in world units.
    engine::SpriteRenderer& renderer = PlaceSprite(parent, {name, sprite, position, sortOrder, size});
    Log::Info("[MiniGameSpawner] SpriteAt spawned | Pos={} | Scale={}", renderer.transform().position(),
              renderer.transform().localScale());
    return &renderer;
}

void MiniGameSpawner::ApplySize(engine::Transform& transform, const engine::SpriteRenderer* renderer, Vec2 size) {
    ApplySpriteScale(transform, renderer, size);
}

engine::WorldSkeleton* MiniGameSpawner::SpawnSkeleton(const MiniGameSkeletonEntry& entry, engine::Object& parent,
                                                      const std::string& name) {
    if (!entry.HasSkeleton()) {
        Log::Error("[MiniGameSpawner] SpawnSkeleton FAILED -> skeletonDataAsset null");
        return nullptr;
    }
    Log::Info("[MiniGameSpawner] SpawnSkeleton START -> {}", name);
    const SkeletonConfig& config = *entry.skeletonConfig;
    // Tested before the object is created, so a refusal leaves nothing in the scene to destroy.
    if (config.skeletonDataAsset->bones.empty()) {
        Log::Error("[MiniGameSpawner] Skeleton INIT FAILED: {}", name);
        return nullptr;
    }
    auto& skeleton = engine::CreateObject(entry.NameOr(name), &parent).AddComponent<engine::WorldSkeleton>();
    skeleton.SetData(config.skeletonDataAsset);
    // The skin is set after the data, since it is chosen by name from what the skeleton has
    // loaded. An empty name makes no call.
    if (!config.initialSkin.empty()) {
        skeleton.SetSkin(config.initialSkin);
    }
    MoveInto(skeleton, entry);
    Log::Info("[MiniGameSpawner] MeshRenderer OK | Sorting={} | Enabled={}", skeleton.sortingOrder,
              BoolText(skeleton.enabled()));
    Log::Info("[MiniGameSpawner] Final Scale={} | Active={}", skeleton.transform().localScale(),
              BoolText(skeleton.object().activeInHierarchy()));
    return &skeleton;
}

void MiniGameSpawner::PlayParticleAt(const engine::TemplateRef& prefab, Vec3 position, engine::Object& parent) {
    if (!prefab) {
        Log::Warning("[MiniGameSpawner] PlayParticleAt FAILED -> prefab null");
        return;
    }
    Log::Info("[MiniGameSpawner] PlayParticleAt -> {}", prefab->name());
    engine::Object& effect = engine::Instantiate(*prefab, position, &parent);
    if (auto* emitter = effect.GetComponent<engine::ParticleEmitter>()) {
        emitter->Play();
        Log::Info("[MiniGameSpawner] Particle duration = {}", emitter->settings.duration);
        // The lifetime comes from PlayTime and not from the duration logged above: a play time of
        // 2 seconds has the effect destroyed after 2.5.
        effect.DestroyAfter(emitter->PlayTime() + EffectGraceSeconds);
    }
}

// The record is copied into the optional, so the caller's `data` need not outlive this call. A
// null becomes an empty optional, which Play logs as an error before it ends. This function is no
// coroutine itself; it only returns the routine that Play makes.
Routine MiniGameSpawner::PlayCutscene(const CutsceneData* data, engine::Object& parent, SpawnedObjects* trackList,
                                      Callback onNextStepTrigger) {
    return CutscenePlayer::Play(data != nullptr ? std::optional(*data) : std::nullopt, parent, trackList,
                                std::move(onNextStepTrigger));
}

// The fade is returned rather than awaited, so the caller decides whether to wait for it. A null
// renderer gives a default-constructed tween that is tied to no renderer.
tween::Tween MiniGameSpawner::FadeSprite(engine::SpriteRenderer* renderer, float targetAlpha, float duration,
                                         Ease ease) {
    if (renderer == nullptr) {
        Log::Warning("[MiniGameSpawner] FadeSprite FAILED -> SpriteRenderer null");
        return {};
    }
    Log::Info("[MiniGameSpawner] FadeSprite -> target={} duration={}", targetAlpha, duration);
    return tween::Fade(*renderer, targetAlpha, duration).Ease(ease);
}

}  // namespace game
