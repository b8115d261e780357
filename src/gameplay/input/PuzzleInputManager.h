#pragma once

#include "core/Engine.h"
#include "core/state/GameState.h"
#include "engine/scene/LayerMask.h"

namespace engine {
class Camera;
}  // namespace engine

namespace game {

class FlowerDraggable;
class PuzzlePiece;

/// Hands the finger to the level while the game is being played: to the topmost free piece under it, or else to a tap
/// target and a mini-game's flower. It does not ask whether the HUD lies in between.
class PuzzleInputManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    [[nodiscard]] bool IsDragging() const { return static_cast<bool>(_heldPiece); }

    /// Lets go of whatever is held, where it is.
    void CancelCurrentDrag();

    /// Reads the pointer as a mouse button. The frame update reads it as a touch instead.
    void HandleMouseInput();

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnUpdate() override;
    void OnDisabled() override { CancelCurrentDrag(); }

private:
    void HandleGameStateChanged(GameState state);
    void HandleDown(Vec2 screenPos);
    void HandleDrag(Vec2 screenPos);
    void HandleUp() { CancelCurrentDrag(); }

    [[nodiscard]] Vec2 ScreenToWorld2D(Vec2 screenPos) const;
    [[nodiscard]] PuzzlePiece* GetTopmostPieceAt(Vec2 worldPos) const;

    Ref<engine::Camera> _gameCamera;
    engine::LayerMask _pieceLayerMask = engine::LayerMask::Everything();
    float _draggingZ = -0.5F;

    Ref<PuzzlePiece> _heldPiece;
    float _pieceBaseZ = 0;
    Ref<FlowerDraggable> _activeDraggable;
};

}  // namespace game
