#pragma once

#include "engine/ui/UiElement.h"

namespace engine {

class DrawList;

/// How large sprites, skeletons and particles are on a canvas.
constexpr float CanvasUnitsPerWorldUnit = 100;

/// Something that a canvas shows in a rectangle, and that may stop touches there.
class Graphic : public UiElement {
public:
    Color color;
    bool raycastTarget = true;

    void Describe(Fields& fields) override;

    /// `toScreen` maps the rectangle's own space to screen pixels; `tint` is `color` with all that it inherits.
    virtual void Draw(DrawList& list, const Affine& toScreen, Color tint) const = 0;
};

}  // namespace engine
