#include "minigames/hat_drop/DraggableItem.h"

#include "engine/render/Camera.h"
#include "engine/scene/Input.h"
#include "minigames/common/Placing.h"
#include "minigames/hat_drop/HatDropConfig.h"
#include "services/ads/ActionHelper.h"

namespace game {
namespace {

constexpr float SettleSpeed = 0.05F;  ///< A rebound slower than this ends the bouncing.
constexpr float BounceDamping = 6;    ///< How fast a bounce loses speed, a share a second.

}  // namespace

void DraggableItem::OnCreated() {
    _sr = object().GetOrAddComponent<engine::SpriteRenderer>();
    _cam = engine::Camera::Main();
}

void DraggableItem::Init(const HatItemData& data, Vec2 spawnPosition, float fallSpeed, float bounceFactor,
                         float floorY) {
    _fallSpeed = fallSpeed;
    _bounceFactor = bounceFactor;
    _floorY = floorY;
    _spawnPosition = spawnPosition;
    _itemID = data.itemID;
    _sr->sprite = data.sprite;
    _sr->sortingOrder = data.sortOrder;
    ActionHelper::ApplySize(transform(), _sr.get(), data.size);
    SetAlpha(0);
}

void DraggableItem::StartFall() {
    MoveToSpawn();
    _state = State::Falling;
}

void DraggableItem::StartFallDragging() {
    MoveToSpawn();
    _state = State::Dragging;
    if (_cam) {
        _grip.Take(transform(), Finger());
    } else {
        _grip.Take(transform(), Vec2(transform().position()));  // No offset to keep.
    }
}

void DraggableItem::MoveToSpawn() {
    transform().SetPosition(_spawnPosition);
    _velocity = Vec2(0);
    SetAlpha(1);
}

void DraggableItem::MarkDone() {
    _state = State::Done;
    _grip.Release();
    object().SetActive(false);
}

void DraggableItem::SetAlpha(float alpha) { _sr->color.a = alpha; }

void DraggableItem::OnUpdate() {
    const float dt = Time().deltaTime();
    switch (_state) {
        case State::Falling:
            FallStep(dt);
            GrabTest();
            break;
        case State::Bouncing:
            BounceStep(dt);
            GrabTest();
            break;
        case State::Dragging: DragStep(); break;
        case State::Idle:
        case State::Done: break;
    }
}

void DraggableItem::FallStep(float dt) {
    _velocity.y -= _fallSpeed * dt;
    const float newY = transform().position().y + _velocity.y * dt;
    if (newY <= _floorY) {
        Land(_floorY, std::abs(_velocity.y) * _bounceFactor);
        _state = State::Bouncing;
    } else {
        transform().SetPosition(Vec2(transform().position().x, newY));
    }
}

/// A resting item thus switches between falling and bouncing from frame to frame; both can be grabbed.
void DraggableItem::BounceStep(float dt) {
    _velocity.y -= _fallSpeed * dt;
    _velocity.y *= 1 - engine::Clamp01(BounceDamping * dt);
    const float newY = transform().position().y + _velocity.y * dt;
    if (newY <= _floorY) {
        float rebound = std::abs(_velocity.y) * _bounceFactor;
        if (rebound < SettleSpeed) {
            rebound = 0;
            _state = State::Falling;
        }
        Land(_floorY, rebound);
    } else {
        transform().SetPosition(Vec2(transform().position().x, newY));
    }
}

void DraggableItem::Land(float newY, float reboundSpeed) {
    _velocity.y = reboundSpeed;
    transform().SetPosition(Vec2(transform().position().x, newY));
}

void DraggableItem::GrabTest() {
    const engine::Input& input = engine::TheInput();
    if (input.WasPressed() && _sr->bounds().Contains(Finger())) {
        _grip.Take(transform(), Finger());
        _state = State::Dragging;
    }
}

/// A finger that is no longer down counts as lifted: a pop can hand over a held item in the very frame the finger
/// comes up, and the item must not hang in the air waiting for a release it has missed. A press that is cancelled, by
/// a popup that comes up over it or by the phone, lets the item fall where it is: it was never let go over anything.
void DraggableItem::DragStep() {
    const engine::Input& input = engine::TheInput();
    if (input.IsHeld()) {
        transform().SetPosition(_grip.TargetFor(Finger()));
        return;
    }
    _grip.Release();
    _state = State::Falling;
    _velocity = Vec2(0);
    if (!input.WasCancelled()) {
        OnDropped.Raise(*this, Vec2(transform().position()));
    }
}

Vec2 DraggableItem::Finger() const {
    const Vec2 screen = engine::TheInput().pointerPosition();
    return _cam ? _cam->ScreenToWorldPoint(screen) : Vec2(0);
}

}  // namespace game
