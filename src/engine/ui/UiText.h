#pragma once

#include <string>

#include "engine/text/TextLayout.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// UTF-8 text in its rectangle, in ink unless told, and letting touches through. Content calls it "Text". What does
/// not fit overflows.
class UiText : public Graphic {
public:
    UiText();

    std::string text;
    float fontSize = 48;    ///< In canvas units.
    float minFontSize = 0;  ///< When above 0, the text shrinks as far as this to fit its rectangle.
    Anchor alignment = Anchor::Center;
    bool wrap = true;
    float lineSpacing = 1;

    float outlineWidth = 0;  ///< In canvas units.
    Color outlineColor;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

    /// The text as it stands in the rectangle now: its size, its lines and the font size that it came to.
    [[nodiscard]] const TextLayout& layout() const;

private:
    mutable TextLayout _layout;
};

}  // namespace engine
