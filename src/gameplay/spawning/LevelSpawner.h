#pragma once

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/events/GameEventBus.h"
#include "gameplay/pieces/DecorRange.h"
#include "gameplay/spawning/LevelLayout.h"
#include "gameplay/spawning/SpawnHelper.h"

namespace game {

class CodeButtonSpriteDictionarySO;
class GhostShadow;
class LevelDisappearCounter;
class PuzzlePiece;
class SnapZoneRegistry;
struct Appearance;
struct CodeButtonSoundDictionarySO;
struct DecorSpriteData;
struct MultiDecorEntry;

/// Turns each loaded level into its scene, in place of the last one, and fills the keypad. The scenery and the pieces
/// each have a source file of their own.
class LevelSpawner : public engine::Component {
public:
    /// False while a level is being built, and while no builder is enabled.
    static bool IsSpawnDone() { return PerWorld<Progress>().isSpawnDone; }
    static void SetIsSpawnDone(bool done) { PerWorld<Progress>().isSpawnDone = done; }

    /// The see-through copy of the first piece; only the first level has one.
    Ref<GhostShadow> TutorialGhost;

    void Describe(engine::Fields& fields) override;

    void HandleLevelLoaded(const LevelRef& data);
    static void OnCodeButtonClicked(CodeButton* btn);

    /// Shows the pictures that pieces and fixed objects have for when the final condition is met.
    void ApplyConditionSpriteSwaps(const LevelDataSO& data);

protected:
    void OnEnabled() override;
    void OnDisabled() override { SetIsSpawnDone(false); }

private:
    struct Progress {
        bool isSpawnDone = false;
    };

    using Renderers = std::vector<Ref<engine::SpriteRenderer>>;

    void ClearLevel();
    void ResetAllDecorOverlays();
    void SpawnMiniGame(const LevelDataSO& data);
    void SpawnLevel(const LevelRef& data);
    void SetupCodeButtons(const LevelDataSO& data);

    [[nodiscard]] float GetLevel5OffsetX(const LevelDataSO& data) const;
    [[nodiscard]] float GetLargeScreenOffsetY(const LevelDataSO& data) const;
    [[nodiscard]] Vec2 GetIPadGlobalOffset(const LevelDataSO& data) const;

    // Whatever these spawn is the level's, and goes with the next clear.
    SpawnResult Own(SpawnResult spawned);
    SpawnResult SpawnRecord(const Appearance& record, const Ref<engine::Transform>& parent,
                            const std::string& defaultName, const Spot& spot, float rotationZ = 0);
    SpawnResult SpawnStaticSprite(const Ref<engine::Transform>& parent, const std::string& objName,
                                  const engine::SpriteRef& sprite, const Spot& spot);
    static SpawnResult Hidden(SpawnResult spawned);
    static const std::string& NameOr(const std::string& authored, const std::string& fallback) {
        return authored.empty() ? fallback : authored;
    }

    /// The places of the records in their list, by ascending layer.
    template <class Record>
    static std::vector<std::size_t> SpawnOrder(const std::vector<Record>& records) {
        std::vector<std::size_t> order(records.size());
        std::iota(order.begin(), order.end(), 0);
        std::ranges::stable_sort(order, {}, [&](std::size_t place) { return records[place].sortOrder; });
        return order;
    }

    // LevelSpawnerScenery.cpp
    void SpawnBackgrounds(const LevelDataSO& data);
    void SpawnFixedObjects(const LevelDataSO& data);
    void SpawnDecorOverlays(const LevelDataSO& data);
    void SpawnDecorOverlay(const DecorSpriteData& record, const std::string& name, const Spot& spot, int pieceCount);
    void SpawnLevelRevealSprites(const LevelDataSO& data);
    [[nodiscard]] const DecorOverlays* GetDecorOverlays(const std::string& id) const;

    // LevelSpawnerPieces.cpp
    void SpawnMovableObjects(const LevelRef& data);
    PuzzlePiece& SpawnPiece(const std::shared_ptr<const MovableObjectData>& record, std::size_t index);
    DecorLookup LookupFor(const MovableObjectData& record);
    void SpawnMultiDecorZones(PuzzlePiece& piece, const MovableObjectData& md);
    SpawnResult SpawnAfterFadeSkeleton(const MultiDecorEntry& entry, const std::string& name);
    void SpawnTutorialGhost(PuzzlePiece& piece);
    void SetupFinalMoveableCallback();

    engine::TemplateRef _ghostShadowPrefab;
    engine::TemplateRef _staticSpritePrefab;
    engine::TemplateRef _puzzlePiecePrefab;
    engine::TemplateRef _decorOverlayPrefab;
    Ref<engine::Transform> _bgContainer;
    Ref<engine::Transform> _fixedContainer;
    Ref<engine::Transform> _movableContainer;
    Ref<engine::Transform> _decorContainer;
    engine::AssetRef<CodeButtonSpriteDictionarySO> _codeButtonSpriteDictionary;
    engine::AssetRef<CodeButtonSoundDictionarySO> _codeButtonSoundDictionary;
    Ref<SnapZoneRegistry> _snapZoneRegistry;
    Ref<LevelDisappearCounter> _levelDisappearCounter;

    // The depth of a record that names none.
    float _bgZ = 0;
    float _fixedZ = 0;
    float _movableZ = 0;
    float _decorZ = 0;
    float _defaultSnapThreshold = 0.6F;
    float _defaultDecorRadius = 0.8F;

    // Aspects are width over height.
    float _level4NonIpadOffsetX = -1.8F;  ///< Shifts level 5, the one at index 4, outside the band of tablets.
    float _minIpadAspect = 0.7F;
    float _maxIpadAspect = 0.8F;
    float _largeScreenAspectThreshold = 0.65F;

    bool _isLargeScreen = false;
    LevelLayout _layout;
    std::vector<Ref<engine::Object>> _spawnedObjects;
    std::map<std::string, DecorOverlays> _decorOverlays;
    Renderers _fixedSpriteRenderers;     ///< By the record's place in the level; empty where it spawned none.
    Renderers _moveableSpriteRenderers;  ///< The same.
    Ref<PuzzlePiece> _finalPieceRef;
    std::shared_ptr<const MovableObjectData> _finalPieceData;
};

}  // namespace game
