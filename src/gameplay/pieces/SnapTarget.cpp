/*
 * Lists the marker's colour, radius and label under fixed names and adds no other behaviour.
 */
#include "gameplay/pieces/SnapTarget.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<SnapTarget>("SnapTarget");

}  // namespace

void SnapTarget::Describe(engine::Fields& fields) {
    fields("gizmoColor", _gizmoColor);
    fields("radius", _radius);
    fields("label", _label);
}

}  // namespace game
