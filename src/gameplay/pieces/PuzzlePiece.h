#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "core/Engine.h"
#include "core/state/GameState.h"
#include "gameplay/pieces/BinocularDrag.h"
#include "gameplay/pieces/DecorRange.h"

namespace engine {
class BoxCollider;
class SortingGroup;
class SpriteRenderer;
}  // namespace engine

namespace game {

class LevelSpawner;
class MultiDecorZoneHandler;
struct MovableObjectData;

/// Only a `Free` piece can be picked up; a `Locked` one is placed for good or used up.
enum class PieceState { Free, Dragging, Locked };

/// One movable thing of a level, made by the level builder and driven by the puzzle input. Its record chooses how it
/// answers a touch; each behaviour has a source file of its own under behaviours/.
class PuzzlePiece : public engine::Component {
public:
    using Record = std::shared_ptr<const MovableObjectData>;

    void Describe(engine::Fields& fields) override;

    void Initialize(Record data, Vec3 spawnPosWorld, Vec3 targetPosWorld, float snapThresholdWorld,
                    float decorRadiusWorld, int baseSortingOrder, DecorLookup getDecorOverlays);
    void SetSpawnRotation(float rotationZ);
    void ResetToSpawnPosition();

    void BeginDrag(Vec3 worldTouchPos);
    void OnDrag(Vec3 worldTouchPos);
    void EndDrag();

    [[nodiscard]] PieceState State() const { return _state; }
    [[nodiscard]] bool IsFree() const { return _state == PieceState::Free; }
    [[nodiscard]] bool IsLocked() const { return _state == PieceState::Locked; }
    [[nodiscard]] bool IsFinalMoveable() const { return _isFinalMoveable; }
    [[nodiscard]] Vec2 TargetPosition() const { return _decorRange.target(); }
    [[nodiscard]] engine::BoxCollider* Col() const { return _collider.get(); }
    [[nodiscard]] engine::SpriteRenderer& spriteRenderer() const { return *_spriteRenderer; }
    [[nodiscard]] int ClampedOrder(int generationOffset) const;
    [[nodiscard]] static bool CanInteract();

    void DisableAllColliders();
    void RefreshColliderReference();

    void UpdateDecorRegistration();
    void ForceUnregisterFromOverlay() { _decorRange.Forget(); }
    [[nodiscard]] DecorOverlays GetOrFetchOverlays() const { return _decorRange.Overlays(); }
    void SetRevealRenderers(std::vector<Ref<engine::SpriteRenderer>> renderers);
    void SetMultiDecorZoneHandler(Ref<MultiDecorZoneHandler> handler) { _multiDecorZoneHandler = handler; }

    /// The enabled pieces of the level, in the order in which they were enabled.
    static const std::vector<Ref<PuzzlePiece>>& AllPieces() { return Level()._allPieces; }
    static void ClearAllPiecesRegistry();
    static PuzzlePiece* GetTopPieceAtPoint(Vec2 worldPos);
    static void CheckAllPiecesSnapped();

    /// The first level's magnet has put a piece in its place.
    static Event<>& OnLevel1MagnetSnapped() { return Level().magnetSnapped; }

    // The final piece stays hidden until every other piece meets its condition.
    static void SetFinalConditionCallback(Callback cb) { Level()._onFinalConditionMet = std::move(cb); }
    static void SetSpawnerRef(Ref<LevelSpawner> spawner) { Level()._spawnerRef = spawner; }
    static void CheckFinalMoveableCondition();
    static void DisableAllNonFinal();
    void FadeInAsFinal(float duration);

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    /// What all the pieces share.
    struct Shared {
        std::vector<Ref<PuzzlePiece>> _allPieces;
        int _dragGeneration = 0;  ///< Counts lifts, so that the piece lifted last lies on top.
        bool _levelHasFinalMoveable = false;
        Callback _onFinalConditionMet;
        tween::Tween _swapInProgress;  ///< The move that ends an exchange.
        Ref<LevelSpawner> _spawnerRef;
        Event<> magnetSnapped;
    };
    static Shared& Level() { return PerWorld<Shared>(); }

    void FitFirstCollider();
    void ReturnToStart();
    void HandleGameStateChanged(GameState state);
    void HandlePopupOpened();
    void HandlePopupClosed();

    /// Switches the outline when the piece has one, else the box.
    void SetTouchable(bool touchable);
    /// While a level is played and no popup covers it.
    [[nodiscard]] bool MayBeTouched() const { return !_coveredByPopup && CanInteract(); }
    void Lock();
    void RestInPlace();
    void KillTweens();

    /// A record's z of 0 stands for the piece's own.
    [[nodiscard]] Vec3 AtDepth(Vec2 position, float z) const;

    // behaviours/Drag.cpp
    void PlayTouchSound();
    void Grab();
    void Lift();
    void Settle(float seconds);
    void BeginOrdinaryDrag(Vec3 finger);
    void DragTo(Vec3 finger);
    bool TryEnterSnapZone();

    // behaviours/Rotation.cpp
    void BeginRotation(Vec3 finger);
    void RotateTowards(Vec3 finger);
    void ShowRotation(float degrees);

    // behaviours/FirstLevelMagnet.cpp
    bool TryLevel1SnapMagnet(Vec3 currentPos);
    void SnapAndLock();
    void OnSnapComplete();

    // behaviours/Disappear.cpp
    void CheckDisappearTrigger(Vec3 currentPos);
    Routine DisappearSequence();

    // behaviours/SwapMagnet.cpp
    void CheckSwapMagnet();
    static void ExecuteSwap(PuzzlePiece& a, PuzzlePiece& b);
    tween::Tween LeaveForNewStart(float seconds, bool endsTheExchange);
    void GlideHome();

    // behaviours/Taps.cpp
    void HandleTapToLaunch();
    void HandleTapToChangeSprite();

    // behaviours/FinalPiece.cpp
    [[nodiscard]] bool MeetsCondition() const;

    float _dragAlpha = 0.85F;
    float _dragScale = 1.08F;
    bool _enableDragScale = true;
    float _liftDuration = 0.12F;
    int _dragSortingBoost = 1;
    bool _enableLevel1SnapMagnet = true;
    float _magnetSnapDuration = 0.15F;
    float _dragLerpSpeed = 30;  ///< How fast the piece closes on the finger, per second.

    Ref<engine::SpriteRenderer> _spriteRenderer;
    Ref<engine::BoxCollider> _collider;
    Ref<engine::SortingGroup> _sortingGroup;
    Ref<MultiDecorZoneHandler> _multiDecorZoneHandler;
    std::vector<Ref<engine::SpriteRenderer>> _revealRenderers;

    Record _data;
    PieceState _state = PieceState::Free;
    Vec3 _spawnPosWorld{0};  ///< Swap magnets exchange it.
    float _spawnRotationZ = 0;
    float _snapThresholdWorld = 0;
    int _baseSortingOrder = 0;
    int _myGeneration = 0;
    DecorRange _decorRange;
    std::optional<BinocularDrag> _binocular;

    bool _isDraggingNormal = false;
    Vec3 _dragOffset{0};
    Vec3 _dragTargetPos{0};

    float _rotateStartAngle = 0;
    float _rotateStartZ = 0;
    float _currentRotationZ = 0;

    bool _isFinalMoveable = false;
    bool _isHiddenFinal = false;
    bool _snapZoneTriggered = false;
    bool _disappearTriggered = false;
    bool _launchTriggered = false;
    bool _spriteToggled = false;
    bool _tapSoundPlayed = false;
    int _tapCount = 0;
    bool _coveredByPopup = false;
};

}  // namespace game
