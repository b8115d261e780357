/*
 * Lays text out in its rectangle and draws it, outline first. Both drawing and outside callers go
 * through layout(), which passes the current fields on at each call, so changes to them need no
 * notice.
 */
#include "engine/ui/UiText.h"

#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<UiText>("Text");

constexpr Color Ink{0.29F, 0.204F, 0.157F, 1};

}  // namespace

UiText::UiText() : outlineColor(Ink) {
    color = Ink;
    raycastTarget = false;
}

void UiText::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("text", text);
    fields("fontSize", fontSize);
    fields("minFontSize", minFontSize);
    fields("alignment", alignment);
    fields("wrap", wrap);
    fields("lineSpacing", lineSpacing);
    fields("outlineWidth", outlineWidth);
    fields("outlineColor", outlineColor);
    // A minFontSize of 0 passes, and leaves shrinking off.
    fields.Check(fontSize > 0 && minFontSize <= fontSize, "fontSize must be above 0, and at least minFontSize");
}

void UiText::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    const TextLayout& laidOut = layout();
    if (outlineWidth > 0) {
        // Drawn first, to lie beneath the letters. It keeps its own colour and takes only the
        // tint's alpha: 0.8 under a tint of 0.5 gives 0.4, so both fade together.
        laidOut.Draw(list, toScreen, outlineColor.WithAlpha(outlineColor.a * tint.a), outlineWidth);
    }
    laidOut.Draw(list, toScreen, tint);
}

const TextLayout& UiText::layout() const {
    _layout.Set(text, {.box = rectTransform().rect(),
                       .alignment = SpanOf(alignment).center(),
                       .fontSize = fontSize,
                       .minFontSize = minFontSize,
                       .lineSpacing = lineSpacing,
                       .wrap = wrap});
    return _layout;
}

}  // namespace engine
