/*
 * Holds the common base of a puzzle piece: its setup from a record, its state, whether it can be
 * touched, and the list it shares with the other pieces of its world. Initialize loads the record
 * and ends in ReturnToStart, which ResetToSpawnPosition runs again for a restart. Touchability
 * follows the piece's state, the game state and open popups, and is applied through SetTouchable.
 * The hit test and the completion check both read the shared list.
 */
#include "gameplay/pieces/PuzzlePiece.h"

#include "core/data/MovableObjectData.h"
#include "core/events/GameEventBus.h"
#include "core/state/GameManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PuzzlePiece>("PuzzlePiece");

constexpr float FallbackColliderScale = 0.55F;
constexpr Vec2 LensBoxSize{0.1F};

}  // namespace

void PuzzlePiece::Describe(engine::Fields& fields) {
    fields("dragAlpha", _dragAlpha);
    fields("dragScale", _dragScale);
    fields("enableDragScale", _enableDragScale);
    fields("liftDuration", _liftDuration);
    fields("dragSortingBoost", _dragSortingBoost);
    fields("enableLevel1SnapMagnet", _enableLevel1SnapMagnet);
    fields("magnetSnapDuration", _magnetSnapDuration);
    fields("dragLerpSpeed", _dragLerpSpeed);
}

void PuzzlePiece::OnCreated() {
    // The renderer and the box are added when absent, so the other methods use them without a
    // check. The sorting group stays optional and has to be tested.
    _spriteRenderer = object().GetOrAddComponent<engine::SpriteRenderer>();
    _collider = object().GetOrAddComponent<engine::BoxCollider>();
    _sortingGroup = object().GetComponent<engine::SortingGroup>();
}

void PuzzlePiece::OnEnabled() {
    Level()._allPieces.emplace_back(this);
    Listen(GameEventBus::OnGameStateChanged(), &PuzzlePiece::HandleGameStateChanged);
    Listen(GameEventBus::OnPopupOpened(), &PuzzlePiece::HandlePopupOpened);
    Listen(GameEventBus::OnPopupClosed(), &PuzzlePiece::HandlePopupClosed);
}

void PuzzlePiece::OnDisabled() { std::erase(Level()._allPieces, Ref(*this)); }

void PuzzlePiece::Initialize(Record data, Vec3 spawnPosWorld, Vec3 targetPosWorld, float snapThresholdWorld,
                             float decorRadiusWorld, int baseSortingOrder, DecorLookup getDecorOverlays) {
    _data = std::move(data);
    _spawnPosWorld = spawnPosWorld;
    _snapThresholdWorld = snapThresholdWorld;
    _baseSortingOrder = baseSortingOrder;
    _decorRange = DecorRange(Vec2(targetPosWorld), decorRadiusWorld, std::move(getDecorOverlays));
    // The helper keeps a pointer into the record, so it is rebuilt whenever _data is replaced.
    _binocular = _data->binocularDrag.enabled ? std::optional(BinocularDrag(*_data)) : std::nullopt;
    _tapCount = 0;
    _launchTriggered = _spriteToggled = _tapSoundPlayed = _snapZoneTriggered = false;
    _currentRotationZ = _data->rotationZ;
    _spriteRenderer->sprite = _data->sprite;
    if (_sortingGroup) {
        _sortingGroup->sortingOrder = 0;
    }

    // While _isHiddenFinal is set, the handlers for game state and closing popups leave the
    // colliders alone.
    _isFinalMoveable = _isHiddenFinal = _data->isFinalMoveable;
    if (_isFinalMoveable) {
        Level()._levelHasFinalMoveable = true;
        object().SetActive(false);
    }
    FitFirstCollider();
    // Has to come after the assignments above, because it reads the spawn position, the base
    // order, the decor range and the binocular helper.
    ReturnToStart();
}

void PuzzlePiece::FitFirstCollider() {
    if (_binocular) {
        _collider->SetSize(LensBoxSize);
        // The offset is relative to the piece, so the subtraction puts the small box on the lens:
        // a lens at x 5 and a spawn at x 2 give 3.
        _collider->offset = _data->binocularDrag.lensCenter - Vec2(_spawnPosWorld);
    } else if (_data->sprite) {
        // A scale of 0 or less selects the fallback: a sprite 2 units wide then gets a box 1.1
        // units wide.
        const float scale = _data->colliderScale > 0 ? _data->colliderScale : FallbackColliderScale;
        _collider->SetSize(_data->sprite->size() * scale);
        _collider->offset = Vec2(0);
    }
}

// Restores what a drag, a lock or a fade may have changed. The flags for taps, launch and snap
// zone are left as they are; Initialize clears those.
void PuzzlePiece::ReturnToStart() {
    _state = PieceState::Free;
    _disappearTriggered = _isDraggingNormal = false;
    _myGeneration = 0;
    _spriteRenderer->color = {};
    _spriteRenderer->sortingOrder = _baseSortingOrder;
    transform().SetPosition(_spawnPosWorld);
    transform().SetLocalScale(1);
    SetTouchable(true);
    if (_binocular) {
        _binocular->Stop();
    }
    _decorRange.StartAt(Vec2(_spawnPosWorld));
}

void PuzzlePiece::SetSpawnRotation(float rotationZ) {
    _spawnRotationZ = rotationZ;
    transform().SetRotation(rotationZ);
}

void PuzzlePiece::ResetToSpawnPosition() {
    if (_data) {
        // Running tweens go first, since a move or fade still under way would write over the
        // restored position and colour.
        KillTweens();
        ShowRotation(_spawnRotationZ);
        ReturnToStart();
    }
}

void PuzzlePiece::SetRevealRenderers(std::vector<Ref<engine::SpriteRenderer>> renderers) {
    _revealRenderers = std::move(renderers);
}

// A negative offset counts as 0, so the result is never below the base: with a base of 10, an
// offset of 3 gives 13 and one of -2 gives 10.
int PuzzlePiece::ClampedOrder(int generationOffset) const { return _baseSortingOrder + std::max(generationOffset, 0); }

bool PuzzlePiece::CanInteract() {
    const GameManager* game = GameManager::Registered();
    // Without a registered game manager the answer is no, so pieces do not react to touches.
    return game != nullptr && game->CurrentState() == GameState::Playing;
}

void PuzzlePiece::UpdateDecorRegistration() { _decorRange.Update(Vec2(transform().position())); }

void PuzzlePiece::RestInPlace() {
    // Drops the order gained by lifting, so the piece lies at its base level again.
    _spriteRenderer->sortingOrder = _baseSortingOrder;
    UpdateDecorRegistration();
}

Vec3 PuzzlePiece::AtDepth(Vec2 position, float z) const { return {position, z != 0 ? z : transform().position().z}; }

void PuzzlePiece::KillTweens() {
    // Moves and scalings run on the transform and fades on the renderer, so both have to be
    // stopped.
    tween::Kill(transform());
    tween::Kill(*_spriteRenderer);
}

void PuzzlePiece::Lock() {
    _state = PieceState::Locked;
    _isDraggingNormal = false;
    DisableAllColliders();
}

void PuzzlePiece::DisableAllColliders() {
    // Switched off directly as well, because SetTouchable does not reach the box when the piece
    // has an outline.
    _collider->SetEnabled(false);
    SetTouchable(false);
}

void PuzzlePiece::SetTouchable(bool touchable) {
    // Looked up on each call, so an outline added after OnCreated is still found.
    if (auto* outline = object().GetComponent<engine::PolygonCollider>()) {
        outline->SetEnabled(touchable);
    } else {
        _collider->SetEnabled(touchable);
    }
}

// Needed after the box component has been exchanged, since the cached reference would still mean
// the old one.
void PuzzlePiece::RefreshColliderReference() { _collider = object().GetOrAddComponent<engine::BoxCollider>(); }

void PuzzlePiece::HandleGameStateChanged(GameState state) {
    const bool hasOutline = object().GetComponent<engine::PolygonCollider>() != nullptr;
    if (!_isHiddenFinal && (hasOutline || !IsLocked())) {
        SetTouchable(state == GameState::Playing);
    }
}

void PuzzlePiece::HandlePopupOpened() {
    _coveredByPopup = true;
    // EndDrag returns at once unless the piece is held, so this drops a held piece and leaves the
    // others undisturbed.
    EndDrag();
    SetTouchable(false);
}

void PuzzlePiece::HandlePopupClosed() {
    // Must be cleared before MayBeTouched is asked, which otherwise still answers no. A popup that
    // closes while the game is not in Playing leaves the piece untouchable.
    _coveredByPopup = false;
    if (!_isHiddenFinal && !IsLocked()) {
        SetTouchable(MayBeTouched());
    }
}

// Clears the pieces, the lift counter, the pending exchange and the final piece flag. The final
// condition callback, the spawner and the magnet's listeners stay in place.
void PuzzlePiece::ClearAllPiecesRegistry() {
    Shared& level = Level();
    level._allPieces.clear();
    level._dragGeneration = 0;
    level._swapInProgress = {};
    level._levelHasFinalMoveable = false;
}

PuzzlePiece* PuzzlePiece::GetTopPieceAtPoint(Vec2 worldPos) {
    PuzzlePiece* top = nullptr;
    for (const Ref<PuzzlePiece>& piece : AllPieces()) {
        const bool isHit = !piece->IsLocked() && piece->_collider->OverlapPoint(worldPos);
        // On equal orders the piece enabled first wins. Lifts raise the order: two pieces with a
        // base of 10, dropped after lifts 1 and 2, have 11 and 12, so the second is hit.
        if (isHit && (top == nullptr || piece->_spriteRenderer->sortingOrder > top->_spriteRenderer->sortingOrder)) {
            top = piece.get();
        }
    }
    return top;
}

void PuzzlePiece::CheckAllPiecesSnapped() {
    // The test for an empty list is needed because all_of is true for no elements, and a level
    // without pieces would report completion.
    if (!AllPieces().empty() && std::ranges::all_of(AllPieces(), [](const auto& piece) { return piece->IsFree(); })) {
        GameEventBus::FirePuzzleVisualCompleted();
    }
}

}  // namespace game
