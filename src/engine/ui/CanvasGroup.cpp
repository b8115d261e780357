/*
 * Passes fading and touch blocking down through the UI state, while the lock is looked up on
 * demand by walking up the parents.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<CanvasGroup>("CanvasGroup");

}  // namespace

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", alpha);
    fields("interactable", interactable);
    fields("blocksRaycasts", blocksRaycasts);
}

void CanvasGroup::Affect(UiState& state) const {
    state.tint.a *= Clamp01(alpha);
    // Once a group has let touches through, no group below it can block them again.
    state.blocksRaycasts = state.blocksRaycasts && blocksRaycasts;
}

bool CanvasGroup::AllowsInteraction(const Object& object) {
    for (const Object* above = &object; above != nullptr; above = above->parent()) {
        const auto* group = above->GetComponent<CanvasGroup>();
        // A disabled group locks nothing, but the walk goes on, since one further up still may.
        if (group != nullptr && group->enabled() && !group->interactable) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
