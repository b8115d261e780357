/*
 * A drag is taken at its start, when the object's collider is the topmost one at the press; later
 * reports move the object for as long as the grip holds. Input arrives through the InputController
 * subscription made on enabling, and the components looked up on creation are reused throughout.
 */
#include "minigames/pointer/DragWithBox.h"

#include "engine/physics/KinematicBody.h"
#include "engine/physics/Physics.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<DragWithBox>("DragWithBox");

}  // namespace

void DragWithBox::Describe(engine::Fields& fields) {
    fields("hasPhysics", hasPhysics);
    fields("OnStartDrag", OnStartDrag);
}

void DragWithBox::OnCreated() {
    _collider2D = object().GetComponent<engine::Collider>();
    _rb = object().GetComponent<engine::KinematicBody>();
}

void DragWithBox::OnEnabled() { Listen(InputController::Instance().OnInput, &DragWithBox::OnInput); }

void DragWithBox::OnInput(const InputData& input) {
    _pressedAt = input.StartPosition;
    if (input.Phase == InputPhase::DragStart) {
        DragStart();
    } else if (input.Phase == InputPhase::Dragging) {
        Dragging();
    } else if (input.Phase == InputPhase::DragEnd) {
        DragEnd();
    }
}

void DragWithBox::DragStart() {
    const Vec2 pressed = ScreenToWorld(_pressedAt);
    const std::vector<engine::Collider*> hits = engine::ThePhysics().OverlapPointAll(pressed);
    const auto top =
        std::ranges::max_element(hits, {}, [](const engine::Collider* hit) { return engine::SortingOrderOf(*hit); });
    // Among equal sorting orders max_element keeps the first hit. With no hits it returns end, so
    // that test must come before the dereference.
    if (top != hits.end() && *top == _collider2D.get()) {
        _grip.Take(transform(), pressed);
        OnStartDrag.Raise();
        // Called through the virtual, so a subclass's override also runs for the opening move.
        Dragging();
    }
}

void DragWithBox::Dragging() {
    if (!IsDragging()) {
        return;
    }
    const Vec2 target = _grip.TargetFor(PointerWorldPosition());
    if (hasPhysics && _rb) {
        _rb->MovePosition(target);
    } else {
        transform().SetPosition(Vec3(target, 0));
    }
}

}  // namespace game
