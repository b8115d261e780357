/*
 * Marks the UI state as covering, and withholds the scene's input whenever the component is
 * enabled.
 */
#include "engine/ui/Cover.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

const auto registered = ComponentType<Cover>("Cover");

}  // namespace

void Cover::Affect(UiState& state) const { state.covers = true; }

void Cover::OnEnabled() { TheInput().Withhold(); }

}  // namespace engine
