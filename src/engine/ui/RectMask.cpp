/*
 * Narrows the inherited clip to its rectangle's bounds on the screen, so nested masks show only
 * their overlap.
 */
#include "engine/ui/RectMask.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<RectMask>("RectMask");

}  // namespace

void RectMask::Affect(UiState& state) const {
    const Rect own = state.toScreen.Bounds(rectTransform().rect());
    const Rect outer = state.clip.value_or(own);
    const Vec2 min = glm::max(own.min, outer.min);
    // Rectangles that do not meet give an empty clip, not an inverted one.
    state.clip = Rect{min, glm::max(min, glm::min(own.max, outer.max))};
}

}  // namespace engine
