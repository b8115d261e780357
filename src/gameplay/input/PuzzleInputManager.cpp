/*
 * Turns the touch of each frame into a press, a drag or a release in world space. A press picks
 * one target, a puzzle piece before a flower, and later drags go to it until CancelCurrentDrag
 * lets it go. Lifting the finger, leaving the Playing state and disabling the component all end in
 * that same release, so depth is restored in one place.
 */
#include "gameplay/input/PuzzleInputManager.h"

#include "core/events/GameEventBus.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Input.h"
#include "gameplay/input/TapReceiver.h"
#include "gameplay/pieces/PuzzlePiece.h"
#include "minigames/five_step/FlowerDraggable.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PuzzleInputManager>("PuzzleInputManager");

void SetDepth(engine::Transform& transform, float z) { transform.SetPosition(Vec3(Vec2(transform.position()), z)); }

}  // namespace

void PuzzleInputManager::Describe(engine::Fields& fields) {
    fields("gameCamera", _gameCamera);
    fields("pieceLayerMask", _pieceLayerMask);
    fields("draggingZ", _draggingZ);
}

void PuzzleInputManager::OnCreated() {
    if (!_gameCamera) {
        _gameCamera = engine::Camera::Main();
    }
}

void PuzzleInputManager::OnEnabled() {
    Listen(GameEventBus::OnGameStateChanged(), &PuzzleInputManager::HandleGameStateChanged);
}

void PuzzleInputManager::HandleGameStateChanged(GameState state) {
    // OnUpdate returns early when interaction is refused and would then miss the lift, so the
    // release is made here.
    if (state != GameState::Playing) {
        CancelCurrentDrag();
    }
}

void PuzzleInputManager::OnUpdate() {
    const std::optional<engine::Touch>& touch = engine::TheInput().touch();
    if (!touch || !PuzzlePiece::CanInteract()) {
        return;
    }
    if (touch->phase == engine::TouchPhase::Began) {
        HandleDown(touch->position);
    } else if (touch->IsLifted()) {
        HandleUp();
    } else {
        // Covers any phase between the start and the lift, including a finger that rests.
        HandleDrag(touch->position);
    }
}

void PuzzleInputManager::HandleMouseInput() {
    const engine::Input& mouse = engine::TheInput();
    if (mouse.WasPressed()) {
        HandleDown(mouse.pointerPosition());
    } else if (mouse.IsHeld()) {
        HandleDrag(mouse.pointerPosition());
    } else if (mouse.WasReleased()) {
        HandleUp();
    }
}

void PuzzleInputManager::HandleDown(Vec2 screenPos) {
    const Vec2 point = ScreenToWorld2D(screenPos);
    if (PuzzlePiece* piece = GetTopmostPieceAt(point)) {
        _heldPiece = piece;
        // Saved before the depth changes, because the release needs the old value.
        _pieceBaseZ = piece->transform().position().z;
        SetDepth(piece->transform(), _draggingZ);
        piece->BeginDrag(Vec3(point, _draggingZ));
        return;
    }
    // A tap does not end the press, so one touch can both notify a receiver and pick up a flower.
    if (const TapReceiver* receiver = TapReceiver::GetTopAtPoint(point)) {
        receiver->NotifyTap();
    }
    _activeDraggable = FlowerDraggable::GetTopAtPoint(point);
    if (_activeDraggable) {
        _activeDraggable->OnBeginDrag(point);
    }
}

void PuzzleInputManager::HandleDrag(Vec2 screenPos) {
    const Vec2 point = ScreenToWorld2D(screenPos);
    if (_heldPiece) {
        _heldPiece->OnDrag(Vec3(point, _draggingZ));
    } else if (_activeDraggable) {
        _activeDraggable->OnDrag(point);
    }
}

// Each member is emptied before its object is told, so IsDragging is already false inside EndDrag
// and a repeated call does nothing. The piece gets its old depth back first, so EndDrag sees it
// there.
void PuzzleInputManager::CancelCurrentDrag() {
    if (const Ref<PuzzlePiece> piece = std::exchange(_heldPiece, nullptr)) {
        SetDepth(piece->transform(), _pieceBaseZ);
        piece->EndDrag();
    }
    if (const Ref<FlowerDraggable> flower = std::exchange(_activeDraggable, nullptr)) {
        flower->OnEndDrag();
    }
}

Vec2 PuzzleInputManager::ScreenToWorld2D(Vec2 screenPos) const { return _gameCamera->ScreenToWorldPoint(screenPos); }

PuzzlePiece* PuzzleInputManager::GetTopmostPieceAt(Vec2 worldPos) const {
    PuzzlePiece* top = nullptr;
    for (const engine::Collider* collider : engine::ThePhysics().OverlapPointAll(worldPos, _pieceLayerMask)) {
        auto* piece = collider->object().GetComponent<PuzzlePiece>();
        // Pieces that are not free are passed over, even when they are drawn on top. With sorting
        // orders 3, 5 and 5 the first 5 wins, because an equal order does not replace it.
        if (piece != nullptr && piece->IsFree() &&
            (top == nullptr || piece->spriteRenderer().sortingOrder > top->spriteRenderer().sortingOrder)) {
            top = piece;
        }
    }
    return top;
}

}  // namespace game
