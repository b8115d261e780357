/*
 * Fits a piece with its hit area and its extra pictures from the values of its record. A size set
 * in the record comes first wherever a box is fitted; failing that, the box is measured from the
 * sprite or from the posed skeleton. When neither gives a size, a warning is logged and the box
 * keeps the size it had. Components are fetched or added, so a piece that already has a box or a
 * renderer keeps using it.
 */
#include "gameplay/spawning/PieceFittings.h"

#include "core/data/MovableObjectData.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "gameplay/spawning/SpawnHelper.h"

namespace game {
namespace {

constexpr float MinColliderScale = 0.01F;
constexpr float MaxColliderScale = 2;
constexpr float FollowSpriteDepth = 0.01F;

void SetBox(engine::BoxCollider& box, Vec2 size, Vec2 offset) {
    box.SetSize(size);
    box.offset = offset;
}

// Both components of customBoxSize must be above 0 to count, so (2, 0) falls through to the
// sprite.
void FitBox(engine::BoxCollider& box, const MovableObjectData& record, const engine::SpriteRef& sprite) {
    box.SetEnabled(true);
    if (HasArea(record.customBoxSize)) {
        SetBox(box, record.customBoxSize, record.customBoxOffset);
    } else if (sprite) {
        // A colliderScale of 0 becomes 0.01 and one of 5 becomes 2. With 0.5, a sprite of 3 by 2
        // gets a box of 1.5 by 1. The offset is not scaled, so the box shrinks or grows about the
        // sprite's centre.
        const float scale = std::clamp(record.colliderScale, MinColliderScale, MaxColliderScale);
        SetBox(box, sprite->size() * scale, sprite->bounds().center());
    } else {
        Log::Warning("[LevelSpawner] Skeleton piece '{}': customBoxSize chưa set.", box.object().name);
    }
}

void FitOutline(engine::Object& piece, const engine::SpriteRef& sprite) {
    auto& polygon = piece.GetOrAddComponent<engine::PolygonCollider>();
    // A missing sprite sets an empty outline, which also replaces any paths the polygon had. The
    // one test below therefore covers both a null sprite and a sprite without shapes.
    polygon.SetPaths(sprite ? sprite->outline() : engine::Outline{});
    if (polygon.paths().empty()) {
        Log::Warning("[LevelSpawner] '{}': ColliderType.Polygon but sprite is null or has no physics shapes.",
                     piece.name);
    }
}

void FitBoxToSkeleton(engine::BoxCollider& box, const engine::WorldSkeleton* skeleton) {
    const std::string& name = box.object().name;
    if (skeleton == nullptr) {
        Log::Warning("[LevelSpawner] '{}': không lấy được collider size. Set customBoxSize thủ công.", name);
    } else if (const engine::Rect bounds = skeleton->PoseBounds(); HasArea(bounds.size())) {
        SetBox(box, bounds.size(), bounds.center());
    } else {
        Log::Warning("[LevelSpawner] '{}': skeleton bounds = 0. Set customBoxSize thủ công.", name);
    }
}

}  // namespace

void SetupCollider(engine::Object& piece, const MovableObjectData& record, const engine::SpriteRenderer& renderer) {
    auto& box = piece.GetOrAddComponent<engine::BoxCollider>();
    switch (record.colliderType) {
        case ColliderType::Box: FitBox(box, record, renderer.sprite); return;
        case ColliderType::Polygon:
            // The box is fetched before the switch so that it can be turned off here; otherwise it
            // would go on taking hits beside the polygon.
            box.SetEnabled(false);
            FitOutline(piece, renderer.sprite);
            return;
    }
    Log::Warning("[LevelSpawner] Unknown ColliderType '{}'.", static_cast<int>(record.colliderType));
}

void AddFollowSprite(engine::Object& piece, const MovableObjectData& record, int sortingOrder) {
    engine::Object& rider = engine::CreateObject("Follow_" + piece.name, &piece);
    rider.transform().SetLocalPosition(Vec3(record.followOffset, FollowSpriteDepth));
    auto& renderer = rider.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = record.followSprite;
    renderer.sortingOrder = sortingOrder;
}

void AddPieceSkeleton(engine::Object& piece, const MovableObjectData& record, int sortingOrder) {
    piece.GetOrAddComponent<engine::SpriteRenderer>().SetEnabled(false);
    // The record must hold a skeletonConfig, as its value is taken without a test. The skeleton is
    // made before the box because its pose may have to be measured.
    const engine::WorldSkeleton* skeleton =
        SpawnHelper::AddSkeleton(engine::CreateObject("Skeleton", &piece), record.skeletonConfig.value(), sortingOrder);
    if (skeleton == nullptr) {
        Log::Error("[LevelSpawner] Skeleton init failed: '{}'.", piece.name);
    }

    auto& box = piece.GetOrAddComponent<engine::BoxCollider>();
    // A custom size is used even when the skeleton failed, so such a piece still gets its hit
    // area.
    if (HasArea(record.customBoxSize)) {
        SetBox(box, record.customBoxSize, record.customBoxOffset);
    } else {
        FitBoxToSkeleton(box, skeleton);
    }
}

}  // namespace game
