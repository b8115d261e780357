// The level builder's first four stages: all that the player cannot move.
#include "core/data/LevelDataSO.h"
#include "gameplay/decor/DecorOverlay.h"
#include "gameplay/decor/LevelDisappearCounter.h"
#include "gameplay/pieces/SnapZoneRegistry.h"
#include "gameplay/spawning/LevelSpawner.h"

namespace game {
namespace {

// Gives names such as "Fixed_2_so3000_tree", or "obj" at the end for a record without a sprite.
// The index is the place in the order of spawning, not in the level's data.
std::string SceneryName(std::string_view kind, std::size_t index, const Spot& spot, const engine::SpriteRef& sprite) {
    return fmt::format("{}_{}_so{}_{}", kind, index, spot.sortingOrder, sprite ? sprite->name() : "obj");
}

// Only Additive changes the renderer. Normal needs nothing, and every other mode leaves the sprite
// drawn as it was and logs a warning.
void ApplyBlendMode(engine::SpriteRenderer& renderer, BlendMode mode) {
    if (mode == BlendMode::Additive) {
        renderer.additive = true;
    } else if (mode != BlendMode::Normal) {
        Log::Warning("[LevelSpawner] BlendMode.{} chưa implement.", engine::NameOf(mode));
    }
}

// Each piece counts once, even if its list names the id twice. Whole ids are compared after
// parsing, so an id that is merely part of a longer one is not counted.
int CountPiecesNaming(const std::string& decorID, const LevelDataSO& data) {
    return static_cast<int>(std::ranges::count_if(data.movableObjects, [&](const MovableObjectData& piece) {
        const std::vector<std::string> ids = ParseDecorIDs(piece.decorSpriteID);
        return std::ranges::find(ids, decorID) != ids.end();
    }));
}

}  // namespace

void LevelSpawner::SpawnBackgrounds(const LevelDataSO& data) {
    const std::vector<BackgroundLayerData> layers = data.GetSortedBackgrounds();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const BackgroundLayerData& layer = layers[i];
        // A skipped layer still uses up its index, so the numbers in the names can have gaps.
        if (!layer.HasAnyAsset()) {
            continue;
        }
        const Spot spot = _layout.Place(layer, _bgZ);
        const SpawnResult spawned =
            SpawnRecord(layer, _bgContainer, SceneryName("BG", i, spot, layer.sprite), spot, layer.rotationZ);
        spawned.SetAlpha(layer.opacity);
        // Blend modes apply to sprites only, and a layer shown in another way may have no sprite
        // renderer.
        if (spawned.spriteRenderer) {
            ApplyBlendMode(*spawned.spriteRenderer, layer.blendMode);
        }
    }
}

// Spawns by ascending layer but stores each renderer at its record's own place, since
// ApplyConditionSpriteSwaps reads the list by that place. Records without an asset leave their
// slot empty.
void LevelSpawner::SpawnFixedObjects(const LevelDataSO& data) {
    const std::vector<std::size_t> order = SpawnOrder(data.fixedObjects);
    _fixedSpriteRenderers.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        const FixedObjectData& record = data.fixedObjects[order[i]];
        if (!record.HasAnyAsset()) {
            continue;
        }
        const Spot spot = _layout.Place(record, _fixedZ);
        const SpawnResult spawned =
            SpawnRecord(record, _fixedContainer, SceneryName("Fixed", i, spot, record.sprite), spot, record.rotationZ);
        _fixedSpriteRenderers[order[i]] = spawned.spriteRenderer;
        if (spawned.skeletonAnim) {
            spawned.SetAlpha(1);
        }
        if (spawned.isValid() && _snapZoneRegistry) {
            // The zone is centred on the object as placed in the world, offsets included, with the
            // depth set to zero.
            _snapZoneRegistry->RegisterZone(record.snapZoneID, Vec3(Vec2(spot.position), 0), record.snapZoneRadius);
        }
    }
}

void LevelSpawner::SpawnDecorOverlays(const LevelDataSO& data) {
    for (const std::size_t place : SpawnOrder(data.decorSprites)) {
        const DecorSpriteData& record = data.decorSprites[place];
        const Spot spot = _layout.Place(record, _decorZ);
        const std::string name = fmt::format("Decor_{}_so{}", record.decorID, spot.sortingOrder);
        // Prefabs and skeletons are only put on show: they get no DecorOverlay and no entry in
        // _decorOverlays, so a piece that names their id does not find them. Only the sprite
        // branch makes overlays.
        if (record.renderType != RenderType::Sprite && record.HasAnyAsset()) {
            SpawnRecord(record, _decorContainer, name, spot).SetAlpha(1);
        } else if (record.sprite) {
            // The authored name is chosen here because SpawnDecorOverlay uses the name as given,
            // whereas SpawnRecord makes this choice itself.
            SpawnDecorOverlay(record, NameOr(record.name, name), spot, CountPiecesNaming(record.decorID, data));
        }
    }
}

void LevelSpawner::SpawnDecorOverlay(const DecorSpriteData& record, const std::string& name, const Spot& spot,
                                     int pieceCount) {
    const SpawnResult spawned = Own(SpawnHelper::SpawnSprite(record.sprite, _decorContainer.get(), name, spot.position,
                                                             spot.size, spot.sortingOrder, 0, _decorOverlayPrefab));
    // The hidden and active positions take the same offsets as a position without an override, and
    // the overlay's own depth, so that a move between them stays in one plane.
    const auto inWorld = [&](Vec2 position) { return Vec3(_layout.ToWorld(position), spot.position.z); };
    // The test is made on the authored position, where zero means none. After the conversion it
    // would fail: with an offset of (0, 2), an unset position would come out as (0, 2) and look
    // like a real one.
    const bool movesWhenActive = record.startVisible && record.activePosition != Vec2(0);

    auto& overlay = spawned.gameObject->GetOrAddComponent<DecorOverlay>();
    overlay.Initialize(record.decorID, spawned.spriteRenderer, pieceCount, record.requireAllMovableObjects,
                       record.useMoveTransition, inWorld(record.hiddenPosition), record.startVisible,
                       record.activeSprite, movesWhenActive ? inWorld(record.activePosition) : Vec3(0));
    // Several overlays may share an id, so each id keeps a list.
    _decorOverlays[record.decorID].emplace_back(overlay);
    if (_snapZoneRegistry) {
        _snapZoneRegistry->RegisterDecorToZone(record.snapZoneID, spawned.spriteRenderer);
    }
}

// An empty id finds nothing, even though overlays without an id are stored under the empty key.
// The pointer leads into the map and is good only until ClearLevel empties it; LookupFor copies
// the list at once.
const DecorOverlays* LevelSpawner::GetDecorOverlays(const std::string& id) const {
    const auto found = _decorOverlays.find(id);
    return id.empty() || found == _decorOverlays.end() ? nullptr : &found->second;
}

// Without the counter nothing is spawned at all, as it is the one that receives these hidden
// sprites.
void LevelSpawner::SpawnLevelRevealSprites(const LevelDataSO& data) {
    if (!_levelDisappearCounter) {
        Log::Warning("[LevelSpawner] _levelDisappearCounter chưa được gán!");
        return;
    }
    const auto spawnHidden = [this](const std::string& name, const engine::SpriteRef& sprite, const Spot& spot) {
        return Hidden(SpawnStaticSprite(_decorContainer, name, sprite, spot)).spriteRenderer;
    };

    // As long as the list of entries from the start. An entry without a sprite leaves an empty
    // place, so reveals[k] still belongs to revealSprites[k] when the counter gets both.
    Renderers reveals(data.revealSprites.size());
    for (std::size_t k = 0; k < reveals.size(); ++k) {
        if (const RevealSpriteEntry& entry = data.revealSprites[k]; entry.sprite) {
            const Spot spot = _layout.Place(entry.position, entry.positionZ, _decorZ, entry.size, entry.sortOrder);
            reveals[k] =
                spawnHidden(NameOr(entry.name, SceneryName("LevelReveal", k, spot, entry.sprite)), entry.sprite, spot);
        }
    }

    // Stays empty when the level has the feature off or names no sprite, and is handed to the
    // counter in that state.
    Ref<engine::SpriteRenderer> allGone;
    if (data.allDisappearedEnabled && data.allDisappearedSprite) {
        const Spot spot = _layout.Place(data.allDisappearedPosition, data.allDisappearedPositionZ, _decorZ,
                                        data.allDisappearedSize, data.allDisappearedSortOrder);
        allGone =
            spawnHidden(fmt::format("AllDisappeared_so{}_{}", spot.sortingOrder, data.allDisappearedSprite->name()),
                        data.allDisappearedSprite, spot);
    }
    // Runs even for a level without reveal sprites, because ClearLevel has left the counter at
    // zero pieces and it needs this level's number.
    _levelDisappearCounter->Initialize(data.revealSprites, std::move(reveals), data.CountDisappearingPieces(), allGone,
                                       data.allDisappearedFadeDuration);
}

}  // namespace game
