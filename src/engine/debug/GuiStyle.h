// What the debug GUI's widgets look like and where they stand. Its units run right and down from the top left.
#pragma once

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

struct GuiStyle {
    // Backgrounds, stretched. One that is not set falls back on the one before it.
    TextureRef normal;
    TextureRef hover;
    TextureRef active;  ///< A button that is held, a field that takes the keys.

    float fontSize = 40;
    Color textColor;
    bool bold = false;
    bool italic = false;
    bool centered = false;  ///< Else at the left; always at half the height.
    Vec2 padding{0};        ///< Between the edge and the text.
};

/// A rectangle from which rows and columns are cut, which is all the layout there is.
struct GuiArea {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    GuiArea CutTop(float size) {
        y += size;
        height -= size;
        return {x, y - size, width, size};
    }

    GuiArea CutLeft(float size) {
        x += size;
        width -= size;
        return {x - size, y, size, height};
    }

    GuiArea CutRight(float size) {
        width -= size;
        return {x + width, y, size, height};
    }

    [[nodiscard]] GuiArea Inset(float sides, float topAndBottom) const {
        return {x + sides, y + topAndBottom, width - 2 * sides, height - 2 * topAndBottom};
    }
};

}  // namespace engine
