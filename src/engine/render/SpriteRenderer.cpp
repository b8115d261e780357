/*
 * Registers the sprite component, reads its fields and adds its sprite to the draw list, placed by
 * its object's transform.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<SpriteRenderer>("SpriteRenderer");

}  // namespace

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", sprite);
    fields("color", color);
    fields("flipX", flipX);
    fields("flipY", flipY);
    fields("additive", additive);
}

Rect SpriteRenderer::bounds() const { return transform().LocalToWorld().Bounds(sprite ? sprite->bounds() : Rect{}); }

void SpriteRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
    if (sprite) {
        // Rightmost in the product, the flip acts first, mirroring about the sprite's pivot; its
        // box is centred there, so bounds() can ignore it.
        const Affine flip{{flipX ? -1 : 1, 0}, {0, flipY ? -1 : 1}};
        list.AddSprite(*sprite, worldToScreen * transform().LocalToWorld() * flip, color, additive);
    }
}

}  // namespace engine
