/*
 * A TapDown report whose pointer lies on the object's collider raises the event, then the
 * callback. This happens at the press, before a drag can be told from a tap; without a collider
 * nothing fires.
 */
#include "minigames/pointer/TapWithBox.h"

#include "engine/physics/Collider.h"
#include "minigames/common/Grip.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<TapWithBox>("TapWithBox");

}  // namespace

void TapWithBox::OnCreated() { _collider2D = object().GetComponent<engine::Collider>(); }

void TapWithBox::OnEnabled() { Listen(InputController::Instance().OnInput, &TapWithBox::OnInput); }

void TapWithBox::OnInput(const InputData& input) {
    if (input.Phase == InputPhase::TapDown && _collider2D && _collider2D->OverlapPoint(PointerWorldPosition())) {
        OnTapEvent.Raise();
        Call(OnTap);
    }
}

}  // namespace game
