#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Fades, locks or lets touches through its object and all below it. Groups within groups multiply.
class CanvasGroup : public UiElement {
public:
    float alpha = 1;
    bool interactable = true;    ///< When false, buttons still stop touches but do not react.
    bool blocksRaycasts = true;  ///< When false, touches pass through. An alpha of 0 does not do that.

    void Describe(Fields& fields) override;
    void Affect(UiState& state) const override;

    /// Whether no group on or above the object locks it.
    static bool AllowsInteraction(const Object& object);
};

}  // namespace engine
