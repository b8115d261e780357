#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Makes a wall of its object and all below it, for a popup, the spinner or an opened ad: a press that begins on one of
/// their graphics reaches the canvases only, and none of the code that follows the finger in the scene, whether it
/// reads pieces, tap targets or the finger itself. A press under way when the wall comes up is cancelled.
class Cover : public UiElement {
public:
    void Affect(UiState& state) const override;

protected:
    void OnEnabled() override;
};

}  // namespace engine
