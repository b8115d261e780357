#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

/// Shows a sprite at its object's place.
class SpriteRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    SpriteRef sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;

    /// Without a sprite, the point where the object stands.
    [[nodiscard]] Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) const override;

protected:
    [[nodiscard]] bool IsTransparent() const override { return !sprite || color.a <= 0; }
};

}  // namespace engine
