// The level builder's last stage: the pieces, and all that comes with them.
#include "core/data/LevelDataSO.h"
#include "core/levels/LevelManager.h"
#include "gameplay/decor/DecorOverlay.h"
#include "gameplay/decor/MultiDecorZoneHandler.h"
#include "gameplay/help/GhostShadow.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "gameplay/spawning/LevelSpawner.h"
#include "gameplay/spawning/PieceFittings.h"

namespace game {
namespace {

// Only the asset that the render type calls for counts: a record of type Sprite that has just a
// prefab is not spawned. The last return takes values outside the enum.
bool HasAssetOfItsKind(const MovableObjectData& record) {
    switch (record.renderType) {
        case RenderType::Sprite: return record.sprite != nullptr;
        case RenderType::GameObject: return record.prefab != nullptr;
        case RenderType::Skeleton: return record.HasSkeleton();
    }
    return false;
}

// For a skeleton this relies on HasAssetOfItsKind having passed first, because value() throws when
// there is no config.
std::string PictureName(const MovableObjectData& record) {
    if (record.renderType == RenderType::Skeleton) {
        return record.skeletonConfig.value().skeletonDataAsset->name;
    }
    return record.sprite ? record.sprite->name() : "unknown";
}

// Zero and negative values mean "not set". With the default snap threshold of 0.6, an authored 0
// becomes 0.6 and 0.3 stays.
float PositiveOr(float value, float fallback) { return value > 0 ? value : fallback; }

bool IsFirstLevel() {
    const LevelManager* levels = LevelManager::Registered();
    return levels != nullptr && levels->CurrentLevelIndex() == 0;
}

}  // namespace

// Two indices run here: i counts in spawn order, and order[i] is the record's place in the level.
// With layers 5 and 1 the order is {1, 0}, so the first piece built is record 1 and its renderer
// goes to slot 1. Names use i, the renderer list uses order[i].
void LevelSpawner::SpawnMovableObjects(const LevelRef& data) {
    const std::vector<std::size_t> order = SpawnOrder(data->movableObjects);
    // Sized before the loop, so that a skipped record leaves an empty slot and the ones after it
    // keep their places.
    _moveableSpriteRenderers.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The piece keeps the whole level alive through its record.
        const PuzzlePiece::Record record(data, &data->movableObjects[order[i]]);
        if (!HasAssetOfItsKind(*record)) {
            continue;
        }
        PuzzlePiece& piece = SpawnPiece(record, i);
        _moveableSpriteRenderers[order[i]] = piece.spriteRenderer();
        // If several records carry the flag, the last one in spawn order is kept.
        if (record->isFinalMoveable) {
            _finalPieceRef = piece;
            _finalPieceData = record;
        }
        if (record->multiDecorOnHold.enabled && !record->multiDecorOnHold.zones.empty()) {
            SpawnMultiDecorZones(piece, *record);
        }
        // The ghost belongs to the lowest layer's record. If that one was skipped for want of an
        // asset, no other piece gets a ghost.
        if (i == 0 && _ghostShadowPrefab && IsFirstLevel()) {
            SpawnTutorialGhost(piece);
        }
    }
    SetupFinalMoveableCallback();
}

PuzzlePiece& LevelSpawner::SpawnPiece(const PuzzlePiece::Record& record, std::size_t index) {
    const Spot spot = _layout.Place(*record, _movableZ);
    engine::Object& object = engine::Instantiate(*_puzzlePiecePrefab, &_movableContainer->object());
    _spawnedObjects.emplace_back(object);
    // Named early, because the decorations of the zones and the ghost build their names from the
    // piece's.
    object.name =
        NameOr(record->name, fmt::format("Movable_{}_so{}_{}", index, spot.sortingOrder, PictureName(*record)));
    object.layer = "MovableObject";

    auto& piece = object.GetOrAddComponent<PuzzlePiece>();
    piece.Initialize(record, spot.position, Vec3(_layout.TargetOf(*record), 0),
                     PositiveOr(record->snapThreshold, _defaultSnapThreshold),
                     PositiveOr(record->decorTriggerRadius, _defaultDecorRadius), spot.sortingOrder,
                     LookupFor(*record));
    piece.SetSpawnRotation(record->rotationZ);
    SpawnHelper::ApplySizeToTransform(object.transform(), &piece.spriteRenderer(), spot.size);
    SetupCollider(object, *record, piece.spriteRenderer());

    if (record->followSprite) {
        AddFollowSprite(object, *record, spot.sortingOrder);
    }
    if (record->renderType == RenderType::Skeleton) {
        AddPieceSkeleton(object, *record, spot.sortingOrder);
        // For a skeleton the authored size is itself the scale and replaces what
        // ApplySizeToTransform set. A size without area leaves that scale as it was.
        if (HasArea(spot.size)) {
            object.transform().SetLocalScale(spot.size);
        }
    }
    return piece;
}

// The ids are parsed once, but the overlays are looked up at every call, so the result follows the
// map as it then is. The spawner is held by a Ref and tested each time, since a piece may ask
// after the spawner has gone. Ids that name no overlay add nothing, and an id shared by several
// adds them all.
DecorLookup LevelSpawner::LookupFor(const MovableObjectData& record) {
    return [spawner = Ref(*this), ids = ParseDecorIDs(record.decorSpriteID)] {
        DecorOverlays all;
        for (const std::string& id : ids) {
            if (const DecorOverlays* named = spawner ? spawner->GetDecorOverlays(id) : nullptr) {
                all.insert(all.end(), named->begin(), named->end());
            }
        }
        return all;
    };
}

void LevelSpawner::SpawnMultiDecorZones(PuzzlePiece& piece, const MovableObjectData& md) {
    const std::vector<MultiDecorTriggerZone>& zones = md.multiDecorOnHold.zones;
    MultiDecorZoneHandler::PerZone decors(zones.size());
    MultiDecorZoneHandler::PerZone afterFade(zones.size());
    for (std::size_t z = 0; z < zones.size(); ++z) {
        for (std::size_t d = 0; d < zones[z].decors.size(); ++d) {
            const MultiDecorEntry& entry = zones[z].decors[d];
            const auto name = [&](std::string_view role) {
                return fmt::format("Zone{}_{}{}_{}", z, role, d, piece.object().name);
            };
            const Spot spot = _layout.Place(entry.position, entry.positionZ, _decorZ, entry.size, entry.sortOrder);
            decors[z].push_back(Hidden(SpawnRecord(entry, _decorContainer, name("Decor"), spot)));
            // Pushed even when there is no skeleton, so that decors[z][d] and afterFade[z][d]
            // always belong to the same entry.
            afterFade[z].push_back(Hidden(SpawnAfterFadeSkeleton(entry, name("AfterFade"))));
        }
    }
    auto& handler = piece.object().GetOrAddComponent<MultiDecorZoneHandler>();
    handler.Initialize(md.multiDecorOnHold, std::move(decors), std::move(afterFade));
    piece.SetMultiDecorZoneHandler(handler);
}

SpawnResult LevelSpawner::SpawnAfterFadeSkeleton(const MultiDecorEntry& entry, const std::string& name) {
    const std::optional<SkeletonConfig>& config = entry.afterFadeSkeletonConfig;
    if (!entry.spawnSkeletonAfterFade || !config || !config->skeletonDataAsset) {
        return {};
    }
    // KeepSortOrder takes the layer of the decoration itself; any other value is a layer of its
    // own.
    const int layer = entry.afterFadeSortOrder == KeepSortOrder ? entry.sortOrder : entry.afterFadeSortOrder;
    // The size is zero because it is not used: SpawnSkeleton is given only the position and the
    // order of this spot.
    const Spot spot = _layout.Place(entry.afterFadePosition, entry.afterFadePositionZ, _decorZ, Vec2(0), layer);
    return Own(SpawnHelper::SpawnSkeleton(&*config, _decorContainer.get(), name, spot.position, spot.sortingOrder, 0));
}

// Runs once SpawnPiece has finished, as the ghost takes over the piece's name, position and
// rotation as they are at this moment.
void LevelSpawner::SpawnTutorialGhost(PuzzlePiece& piece) {
    const SpawnResult spawned =
        Own(SpawnHelper::SpawnPrefab(_ghostShadowPrefab, _movableContainer.get(), "GhostShadow_" + piece.object().name,
                                     piece.transform().position(), piece.transform().rotation()));
    TutorialGhost = spawned.gameObject->GetOrAddComponent<GhostShadow>();
    TutorialGhost->CopyFromPiece(piece);
}

void LevelSpawner::SetupFinalMoveableCallback() {
    PuzzlePiece::SetSpawnerRef(*this);
    if (!_finalPieceRef) {
        return;
    }
    // The piece and the duration are captured by value, so the callback does not read the
    // spawner's members when it runs, perhaps much later. The piece is tested then because it may
    // have been destroyed. DisableAllNonFinal leaves the final piece unlocked.
    PuzzlePiece::SetFinalConditionCallback([piece = _finalPieceRef, seconds = _finalPieceData->finalFadeInDuration] {
        if (piece) {
            piece->FadeInAsFinal(seconds);
            PuzzlePiece::DisableAllNonFinal();
        }
    });
}

}  // namespace game
