#pragma once

#include "core/Engine.h"
#include "minigames/common/Grip.h"

namespace engine {
class Camera;
class SpriteRenderer;
}  // namespace engine

namespace game {

struct HatItemData;

/// A picture that falls to a floor line, bounces there, and can be dragged; let go, it falls again. It reads the finger
/// itself, whatever the game's state and whatever covers the scene. The hat drop and the animal feed use it.
class DraggableItem : public engine::Component {
public:
    enum class State { Idle, Falling, Bouncing, Dragging, Done };

    /// On release, with the item and where it was let go. Unless a subscriber takes it, it then falls.
    Event<DraggableItem&, Vec2> OnDropped;

    /// It shows the item unseen and keeps still until it is started.
    void Init(const HatItemData& data, Vec2 spawnPosition, float fallSpeed, float bounceFactor, float floorY);

    /// From the spawn point; its depth stays.
    void StartFall();

    /// From the spawn point, already held, keeping its place under the finger.
    void StartFallDragging();

    /// Hidden for good, though not destroyed.
    void MarkDone();

    void SetAlpha(float alpha);

    [[nodiscard]] int ItemID() const { return _itemID; }
    [[nodiscard]] State state() const { return _state; }
    [[nodiscard]] bool IsDragging() const { return _grip.IsHolding(); }

protected:
    void OnCreated() override;
    void OnUpdate() override;

private:
    void MoveToSpawn();
    void FallStep(float dt);
    void BounceStep(float dt);
    void Land(float newY, float reboundSpeed);
    void GrabTest();
    void DragStep();
    [[nodiscard]] Vec2 Finger() const;

    int _itemID = 0;
    float _fallSpeed = 0;
    float _bounceFactor = 0;
    float _floorY = 0;
    Vec2 _spawnPosition{0};
    State _state = State::Idle;
    Ref<engine::SpriteRenderer> _sr;
    Ref<engine::Camera> _cam;
    Vec2 _velocity{0};  ///< Only ever vertical.
    Grip _grip;
};

}  // namespace game
