#pragma once

#include <string>

#include "engine/scene/Template.h"
#include "gameplay/spawning/SpawnResult.h"

namespace game {

enum class RenderType;
struct SkeletonConfig;

/// Whether an authored size is set at all.
inline bool HasArea(Vec2 size) { return size.x > 0 && size.y > 0; }

/// Makes one scene object from the values of a placement record. Positions are in the world, `dataSize` is a scale and
/// `sortOrder` a renderer's sorting order. A failure is logged and gives an empty result.
class SpawnHelper {
public:
    static SpawnResult Spawn(RenderType renderType, const engine::SpriteRef& sprite, const engine::TemplateRef& prefab,
                             const SkeletonConfig* skeletonConfig, engine::Transform* parent,
                             const std::string& objectName, Vec3 position, Vec2 dataSize, int sortOrder,
                             float rotationZ, const engine::TemplateRef& staticSpritePrefab);

    static SpawnResult SpawnSprite(const engine::SpriteRef& sprite, engine::Transform* parent,
                                   const std::string& objectName, Vec3 position, Vec2 dataSize, int sortOrder,
                                   float rotationZ, const engine::TemplateRef& staticSpritePrefab);

    /// The instance keeps the scale and the sorting of its template.
    static SpawnResult SpawnPrefab(const engine::TemplateRef& prefab, engine::Transform* parent,
                                   const std::string& objectName, Vec3 position, float rotationZ);

    /// The skeleton starts transparent, for the caller to show.
    static SpawnResult SpawnSkeleton(const SkeletonConfig* cfg, engine::Transform* parent,
                                     const std::string& objectName, Vec3 position, int sortOrder, float rotationZ);

    /// Gives `object` a skeleton in the config's skin and animation. Null when the data has no bones to show.
    static engine::WorldSkeleton* AddSkeleton(engine::Object& object, const SkeletonConfig& cfg, int sortOrder);

    /// Scale 1, unless `sr` shows a sprite and both components of the size are above 0.
    static void ApplySizeToTransform(engine::Transform& tr, const engine::SpriteRenderer* sr, Vec2 dataSize);

private:
    static constexpr const char* _sortingLayerName = "Default";
};

}  // namespace game
