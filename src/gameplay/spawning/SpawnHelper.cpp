/*
 * Turns the values of a placement record into a scene object and hands it back as a SpawnResult.
 * Spawn picks one of three ways by render type: a sprite shown on a shared template, a template of
 * its own, or a skeleton on a new object. Each way tests its inputs before it creates anything,
 * and an empty result tells the caller that nothing was left in the scene. AddSkeleton also serves
 * callers that already have an object.
 */
#include "gameplay/spawning/SpawnHelper.h"

#include "core/data/Placement.h"
#include "core/util/SpriteSize.h"

namespace game {
namespace {

engine::Object* ObjectOf(const engine::Transform* transform) {
    return transform != nullptr ? &transform->object() : nullptr;
}

// The name and the rotation are set on the instance, replacing what the template had. A null
// parent is passed on as null.
engine::Object& InstantiateAt(const engine::Template& original, engine::Transform* parent, const std::string& name,
                              Vec3 position, float rotationZ) {
    engine::Object& object = engine::Instantiate(original, position, ObjectOf(parent));
    object.name = name;
    object.transform().SetRotation(rotationZ);
    return object;
}

}  // namespace

SpawnResult SpawnHelper::Spawn(RenderType renderType, const engine::SpriteRef& sprite,
                               const engine::TemplateRef& prefab, const SkeletonConfig* skeletonConfig,
                               engine::Transform* parent, const std::string& objectName, Vec3 position, Vec2 dataSize,
                               int sortOrder, float rotationZ, const engine::TemplateRef& staticSpritePrefab) {
    // Not every value reaches every kind: a template ignores dataSize and sortOrder, and a
    // skeleton ignores dataSize. Each case returns, so the warning below is reached only by a
    // value outside the enum's three cases.
    switch (renderType) {
        case RenderType::Sprite:
            return SpawnSprite(sprite, parent, objectName, position, dataSize, sortOrder, rotationZ,
                               staticSpritePrefab);
        case RenderType::GameObject: return SpawnPrefab(prefab, parent, objectName, position, rotationZ);
        case RenderType::Skeleton:
            return SpawnSkeleton(skeletonConfig, parent, objectName, position, sortOrder, rotationZ);
    }
    Log::Warning("[SpawnHelper] Unknown RenderType '{}' for '{}'.", static_cast<int>(renderType), objectName);
    return {};
}

SpawnResult SpawnHelper::SpawnSprite(const engine::SpriteRef& sprite, engine::Transform* parent,
                                     const std::string& objectName, Vec3 position, Vec2 dataSize, int sortOrder,
                                     float rotationZ, const engine::TemplateRef& staticSpritePrefab) {
    if (!sprite) {
        Log::Warning("[SpawnHelper] Sprite null cho '{}'.", objectName);
        return {};
    }
    if (!staticSpritePrefab) {
        Log::Error("[SpawnHelper] staticSpritePrefab chưa gán!");
        return {};
    }
    engine::Object& object = InstantiateAt(*staticSpritePrefab, parent, objectName, position, rotationZ);
    auto& renderer = object.GetOrAddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.sortingLayer = _sortingLayerName;
    renderer.sortingOrder = sortOrder;
    // The sprite has to be assigned by now, because the scale is worked out from the sprite that
    // the renderer shows.
    ApplySizeToTransform(object.transform(), &renderer, dataSize);
    return {object, renderer, nullptr};
}

SpawnResult SpawnHelper::SpawnPrefab(const engine::TemplateRef& prefab, engine::Transform* parent,
                                     const std::string& objectName, Vec3 position, float rotationZ) {
    if (!prefab) {
        Log::Warning("[SpawnHelper] Prefab null cho '{}'.", objectName);
        return {};
    }
    engine::Object& object = InstantiateAt(*prefab, parent, objectName, position, rotationZ);
    // A template without a renderer at its root still gives a valid result. Its spriteRenderer is
    // then empty, so SetAlpha changes nothing and DOFadeAlpha completes at once.
    return {object, object.GetComponent<engine::SpriteRenderer>(), nullptr};
}

SpawnResult SpawnHelper::SpawnSkeleton(const SkeletonConfig* cfg, engine::Transform* parent,
                                       const std::string& objectName, Vec3 position, int sortOrder, float rotationZ) {
    if (cfg == nullptr || !cfg->skeletonDataAsset) {
        Log::Warning("[SpawnHelper] SkeletonConfig/DataAsset null cho '{}'.", objectName);
        return {};
    }
    engine::Object& object = engine::CreateObject(objectName, ObjectOf(parent));
    object.transform().SetPosition(position);
    object.transform().SetRotation(rotationZ);
    // A scale of (0, 0) stands for unset and leaves the new object's own scale. Only the pair
    // counts: (0, 1) is applied as it is.
    if (cfg->scale != Vec2(0)) {
        object.transform().SetLocalScale(cfg->scale);
    }

    // With a sortOrder of 5, an override equal to KeepSortOrder gives 5, and an override of 12
    // gives 12.
    const int order = cfg->sortingOrderOverride == KeepSortOrder ? sortOrder : cfg->sortingOrderOverride;
    engine::WorldSkeleton* skeleton = AddSkeleton(object, *cfg, order);
    // An asset can be present and still have no bones. That shows only here, after the object was
    // made, so it has to be destroyed again.
    if (skeleton == nullptr) {
        Log::Error("[SpawnHelper] Skeleton init failed cho '{}'.", objectName);
        object.Destroy();
        return {};
    }
    skeleton->color.a = 0;
    return {object, nullptr, skeleton};
}

// The config's scale and sortingOrderOverride are not read here; SpawnSkeleton applies them
// itself. The test comes before the component is added, so a failure leaves the object unchanged.
engine::WorldSkeleton* SpawnHelper::AddSkeleton(engine::Object& object, const SkeletonConfig& cfg, int sortOrder) {
    if (!cfg.skeletonDataAsset || cfg.skeletonDataAsset->bones.empty()) {
        return nullptr;
    }
    auto& skeleton = object.AddComponent<engine::WorldSkeleton>();
    // The data goes in first, since the skin and the animation are looked up in it by name. An
    // empty name skips that step.
    skeleton.SetData(cfg.skeletonDataAsset);
    skeleton.sortingLayer = _sortingLayerName;
    skeleton.sortingOrder = sortOrder;
    if (!cfg.initialSkin.empty()) {
        skeleton.SetSkin(cfg.initialSkin);
    }
    if (!cfg.animationName.empty()) {
        skeleton.Play(cfg.animationName, cfg.loop);
    }
    return &skeleton;
}

void SpawnHelper::ApplySizeToTransform(engine::Transform& tr, const engine::SpriteRenderer* sr, Vec2 dataSize) {
    ApplySpriteScale(tr, sr, dataSize);
}

}  // namespace game
