/*
 * Holds a requested position until the next fixed step applies it once; of several requests
 * between steps, the last wins.
 */
#include "engine/physics/KinematicBody.h"

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<KinematicBody>("KinematicBody");

}  // namespace

void KinematicBody::OnFixedStep() {
    if (_target) {
        transform().SetPosition(*_target);
        _target.reset();
    }
}

}  // namespace engine
