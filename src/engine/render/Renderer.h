#pragma once

#include "engine/base/Math.h"
#include "engine/render/Sortable.h"

namespace engine {

class DrawList;

/// A component that the camera draws while it is active and enabled. It need not register anywhere.
class Renderer : public Sortable {
public:
    /// The box around what it draws, in the world.
    [[nodiscard]] virtual Rect bounds() const = 0;

    virtual void Draw(DrawList& list, const Affine& worldToScreen) const = 0;

    /// Whether it would show if a camera looked at it.
    [[nodiscard]] bool IsVisible() const { return IsActiveAndEnabled() && !IsTransparent(); }

protected:
    /// True when it has nothing to draw, or draws it with alpha 0.
    [[nodiscard]] virtual bool IsTransparent() const { return false; }
};

}  // namespace engine
