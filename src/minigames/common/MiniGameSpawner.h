#pragma once

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Template.h"
#include "minigames/common/MiniGameEntries.h"
#include "minigames/common/SpawnedObjects.h"

namespace engine {
class WorldSkeleton;
}

namespace game {

/// Builds sprites, skeletons, effects and cutscenes from their records, logging each. What a record lacks is logged
/// and gives null. A record's own name wins over `name`.
class MiniGameSpawner {
public:
    static engine::SpriteRenderer* SpawnSprite(const MiniGameSpriteEntry& entry, engine::Object& parent,
                                               const std::string& name);
    static void SpawnSprites(const std::vector<MiniGameSpriteEntry>& entries, engine::Object& parent,
                             const std::string& name, SpawnedObjects& made);
    static engine::SpriteRenderer* SpawnSpriteAt(const engine::SpriteRef& sprite, Vec3 position, Vec2 size,
                                                 int sortOrder, engine::Object& parent, const std::string& name);
    static void ApplySize(engine::Transform& transform, const engine::SpriteRenderer* renderer, Vec2 size);

    /// It plays nothing yet.
    static engine::WorldSkeleton* SpawnSkeleton(const MiniGameSkeletonEntry& entry, engine::Object& parent,
                                                const std::string& name);

    /// The effect removes itself once it has run out.
    static void PlayParticleAt(const engine::TemplateRef& prefab, Vec3 position, engine::Object& parent);

    /// `trackList`, when given, holds the skeleton's object while it plays, and must outlive the routine.
    static Routine PlayCutscene(const CutsceneData* data, engine::Object& parent, SpawnedObjects* trackList,
                                Callback onNextStepTrigger);

    static tween::Tween FadeSprite(engine::SpriteRenderer* renderer, float targetAlpha, float duration, Ease ease);
};

}  // namespace game
