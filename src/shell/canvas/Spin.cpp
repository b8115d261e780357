/*
 * Subtracts speed times unscaled frame time from the local rotation each frame, keeping the angle
 * within one turn.
 */
#include "shell/canvas/Spin.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Spin>("Spin");

}  // namespace

void Spin::OnUpdate() {
    const float turned = transform().localRotation() - _degreesPerSecond * Time().unscaledDeltaTime();
    transform().SetLocalRotation(engine::Repeat(turned, 360));
}

}  // namespace game
