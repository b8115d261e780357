/*
 * Builds the scene of each level that the event bus announces, after taking down the one before.
 * HandleLevelLoaded fixes the screen class, clears, spawns either a mini game or the level's
 * stages, and fills the keypad last. What is spawned here goes into _spawnedObjects, which is how
 * the next clear finds it. The renderer lists keep the order of the level's records, so that
 * ApplyConditionSpriteSwaps can later match pictures to objects by index.
 */
#include "gameplay/spawning/LevelSpawner.h"

#include "core/data/CodeButtonSoundDictionarySO.h"
#include "core/data/CodeButtonSpriteDictionarySO.h"
#include "core/data/LevelDataSO.h"
#include "engine/base/Text.h"
#include "engine/render/Camera.h"
#include "gameplay/code/CodeButtonPool.h"
#include "gameplay/decor/DecorOverlay.h"
#include "gameplay/decor/LevelDisappearCounter.h"
#include "gameplay/help/GhostShadow.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "gameplay/pieces/SnapZoneRegistry.h"
#include "minigames/MiniGameController.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<LevelSpawner>("LevelSpawner");

constexpr int ShiftedLevelID = 5;

// Records and renderers are matched by index. The shorter list sets the end, so a list that was
// cleared or not filled is no danger, and an empty renderer marks a record that spawned none.
// Records without a swap picture keep the one they show.
template <class Record>
void ShowSwapSprites(const std::vector<Record>& records, const std::vector<Ref<engine::SpriteRenderer>>& renderers) {
    for (std::size_t i = 0; i < std::min(records.size(), renderers.size()); ++i) {
        if (records[i].conditionSwapSprite && renderers[i]) {
            renderers[i]->sprite = records[i].conditionSwapSprite;
        }
    }
}

}  // namespace

// The required prefabs and containers are used further on without a test, as _puzzlePiecePrefab is
// when a piece is made. The registry, the counter, the ghost prefab and the two dictionaries may
// be absent, and each use of them is guarded.
void LevelSpawner::Describe(engine::Fields& fields) {
    fields("ghostShadowPrefab", _ghostShadowPrefab);
    fields("staticSpritePrefab", _staticSpritePrefab);
    fields.Required("puzzlePiecePrefab", _puzzlePiecePrefab);
    fields.Required("decorOverlayPrefab", _decorOverlayPrefab);
    fields.Required("bgContainer", _bgContainer);
    fields.Required("fixedContainer", _fixedContainer);
    fields.Required("movableContainer", _movableContainer);
    fields.Required("decorContainer", _decorContainer);
    fields("codeButtonSpriteDictionary", _codeButtonSpriteDictionary);
    fields("codeButtonSoundDictionary", _codeButtonSoundDictionary);
    fields("snapZoneRegistry", _snapZoneRegistry);
    fields("levelDisappearCounter", _levelDisappearCounter);
    fields("bgZ", _bgZ);
    fields("fixedZ", _fixedZ);
    fields("movableZ", _movableZ);
    fields("decorZ", _decorZ);
    fields("defaultSnapThreshold", _defaultSnapThreshold);
    fields("defaultDecorRadius", _defaultDecorRadius);
    fields("level4NonIpadOffsetX", _level4NonIpadOffsetX);
    fields("minIpadAspect", _minIpadAspect);
    fields("maxIpadAspect", _maxIpadAspect);
    fields("largeScreenAspectThreshold", _largeScreenAspectThreshold);
}

void LevelSpawner::OnEnabled() { Listen(GameEventBus::OnLevelLoaded(), &LevelSpawner::HandleLevelLoaded); }

void LevelSpawner::HandleLevelLoaded(const LevelRef& data) {
    SetIsSpawnDone(false);
    // Measured anew for each level and before anything is built, because the layout and both
    // large-screen offsets depend on it.
    _isLargeScreen = engine::Camera::aspect() >= _largeScreenAspectThreshold;
    ClearLevel();
    if (data->IsMiniGame()) {
        SpawnMiniGame(*data);
    } else {
        SpawnLevel(data);
    }
    SetupCodeButtons(*data);
    SetIsSpawnDone(true);
}

void LevelSpawner::ClearLevel() {
    TutorialGhost = nullptr;
    // Has to come before _decorOverlays is emptied below, since it finds the overlays through that
    // map.
    ResetAllDecorOverlays();
    PuzzlePiece::ClearAllPiecesRegistry();
    // The list is emptied before the loop starts, so nothing done while objects are taken down can
    // change the list being walked. Objects that are already gone leave an empty reference and are
    // skipped.
    for (const Ref<engine::Object>& object : std::exchange(_spawnedObjects, {})) {
        if (object) {
            tween::Kill(object->transform());
            // It lives to the end of the frame, and its routines must not act on the next level meanwhile.
            object->SetActive(false);
            object->Destroy();
        }
    }
    _decorOverlays.clear();
    _fixedSpriteRenderers.clear();
    _moveableSpriteRenderers.clear();

    if (CodeButtonPool* pool = CodeButtonPool::Live()) {
        pool->ReturnAll();
    }
    if (_snapZoneRegistry) {
        _snapZoneRegistry->Clear();
    }
    if (_levelDisappearCounter) {
        // Empties the counter here because a mini game does not reach SpawnLevelRevealSprites, and
        // would otherwise run with the last level's counts and pictures.
        _levelDisappearCounter->Initialize({}, {}, 0, nullptr, 0);
    }
}

void LevelSpawner::ResetAllDecorOverlays() {
    for (const auto& [id, overlays] : _decorOverlays) {
        for (const Ref<DecorOverlay>& overlay : overlays) {
            if (overlay) {
                overlay->ResetCounter();
            }
        }
    }
}

void LevelSpawner::SpawnMiniGame(const LevelDataSO& data) {
    engine::Object& container = engine::CreateObject("MiniGameContainer", &_decorContainer->object());
    // Only the container is recorded; the controller is created as its child.
    _spawnedObjects.emplace_back(container);
    auto& controller = engine::CreateObject("MiniGameController", &container).AddComponent<MiniGameController>();
    controller.StartMiniGame(data.miniGame, container);
}

void LevelSpawner::SpawnLevel(const LevelRef& data) {
    // Comes before the stages, as each of them places its records through _layout. The pieces come
    // last, when the overlays that their lookups search for are in the map.
    _layout = {_isLargeScreen, GetIPadGlobalOffset(*data), {GetLevel5OffsetX(*data), GetLargeScreenOffsetY(*data)}};
    SpawnBackgrounds(*data);
    SpawnFixedObjects(*data);
    SpawnDecorOverlays(*data);
    SpawnLevelRevealSprites(*data);
    SpawnMovableObjects(data);
}

// Both ends of the tablet band count as tablet. With the default values an aspect of 0.75 gives no
// shift, while 0.56 and 0.9, on either side of the band, both give -1.8.
float LevelSpawner::GetLevel5OffsetX(const LevelDataSO& data) const {
    const float aspect = engine::Camera::aspect();
    const bool isTablet = aspect >= _minIpadAspect && aspect <= _maxIpadAspect;
    return data.levelID == ShiftedLevelID && !isTablet ? _level4NonIpadOffsetX : 0;
}

float LevelSpawner::GetLargeScreenOffsetY(const LevelDataSO& data) const {
    return _isLargeScreen ? data.largeScreenOffsetY : 0;
}

Vec2 LevelSpawner::GetIPadGlobalOffset(const LevelDataSO& data) const {
    return _isLargeScreen ? data.iPadGlobalOffset : Vec2(0);
}

// Passes the result on unchanged, valid or not, so it can wrap any spawn call. Something spawned
// without it has to be added to _spawnedObjects by hand, as SpawnPiece does, or it outlives its
// level.
SpawnResult LevelSpawner::Own(SpawnResult spawned) {
    if (spawned.isValid()) {
        _spawnedObjects.push_back(spawned.gameObject);
    }
    return spawned;
}

SpawnResult LevelSpawner::SpawnRecord(const Appearance& record, const Ref<engine::Transform>& parent,
                                      const std::string& defaultName, const Spot& spot, float rotationZ) {
    const SkeletonConfig* skeleton = record.skeletonConfig ? &*record.skeletonConfig : nullptr;
    return Own(SpawnHelper::Spawn(record.renderType, record.sprite, record.prefab, skeleton, parent.get(),
                                  NameOr(record.name, defaultName), spot.position, spot.size, spot.sortingOrder,
                                  rotationZ, _staticSpritePrefab));
}

SpawnResult LevelSpawner::SpawnStaticSprite(const Ref<engine::Transform>& parent, const std::string& objName,
                                            const engine::SpriteRef& sprite, const Spot& spot) {
    // Without a parent the sprite goes under the background container.
    return Own(SpawnHelper::SpawnSprite(sprite, (parent ? parent : _bgContainer).get(), objName, spot.position,
                                        spot.size, spot.sortingOrder, 0, _staticSpritePrefab));
}

// Sets both the alpha and the active state, so whoever shows the object has to undo both.
// SpawnMultiDecorZones also passes empty results through here.
SpawnResult LevelSpawner::Hidden(SpawnResult spawned) {
    spawned.SetAlpha(0);
    spawned.SetActive(false);
    return spawned;
}

void LevelSpawner::ApplyConditionSpriteSwaps(const LevelDataSO& data) {
    ShowSwapSprites(data.movableObjects, _moveableSpriteRenderers);
    ShowSwapSprites(data.fixedObjects, _fixedSpriteRenderers);
}

void LevelSpawner::SetupCodeButtons(const LevelDataSO& data) {
    CodeButtonPool* pool = CodeButtonPool::Live();
    if (pool == nullptr) {
        Log::Error("[LevelSpawner] Chưa gán CodeButtonPool!");
        return;
    }
    const std::vector<std::string> characters = data.GetParsedCharacters();
    // The loop below indexes the characters by key, so any other count has to stop here. The
    // keypad then gets no buttons for this level.
    if (characters.size() != LevelDataSO::KeyCount) {
        Log::Error("[LevelSpawner] Level {}: parse ra {} ký tự, cần 9!", data.levelID, characters.size());
        return;
    }

    CodeButtonPool::Sprites sprites;
    CodeButtonPool::Clips clips;
    for (int key = 0; key < LevelDataSO::KeyCount; ++key) {
        // The level's own picture is added first and tested in the same step; only when it is
        // empty does the dictionary's replace it. Each key thus adds exactly one entry, and
        // sprites, clips and characters stay in step.
        if (!sprites.emplace_back(data.GetSpriteAtIndex(key)) && _codeButtonSpriteDictionary) {
            sprites.back() = _codeButtonSpriteDictionary->GetSprite(characters[key]);
        }
        if (!clips.emplace_back(data.GetAudioClipOverrideAtIndex(key)) && _codeButtonSoundDictionary) {
            clips.back() = _codeButtonSoundDictionary->GetClip(characters[key]);
        }
    }
    pool->SpawnButtons(characters, sprites, clips, &LevelSpawner::OnCodeButtonClicked);
}

void LevelSpawner::OnCodeButtonClicked(CodeButton* btn) {
    // A missing button and one without a character both end up as empty text, which raises neither
    // event. A button with "a" reports "A", and listeners hear of the press before the added
    // character.
    const std::string character = btn != nullptr ? engine::text::ToUpper(btn->Character()) : "";
    if (!character.empty()) {
        GameEventBus::FireCodeButtonPressed(btn);
        GameEventBus::FireCodeCharAdded(character);
    }
}

}  // namespace game
