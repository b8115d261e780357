#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

/// Cuts off what its object and those below it show outside its rectangle, for the eye and for the finger. The cut is
/// always upright on the screen.
class RectMask : public UiElement {
public:
    void Affect(UiState& state) const override;
};

}  // namespace engine
