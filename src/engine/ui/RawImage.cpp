/*
 * Draws one quad over the object's rectangle, showing the part of the texture that uvRect selects.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<RawImage>("RawImage");

}  // namespace

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("texture", texture);
    // A window from (0, 0) to (0.5, 1) spreads the left half of the texture over the whole
    // rectangle.
    fields("uvMin", uvRect.min);
    fields("uvMax", uvRect.max);
}

void RawImage::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    list.AddQuad({texture.get(), tint}, toScreen, rectTransform().rect(), uvRect);
}

}  // namespace engine
