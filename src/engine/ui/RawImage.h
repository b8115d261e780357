#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Fills its rectangle with a window on a texture.
class RawImage : public Graphic {
public:
    TextureRef texture;
    Rect uvRect{{0, 0}, {1, 1}};

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;
};

}  // namespace engine
