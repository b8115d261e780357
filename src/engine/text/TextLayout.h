#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class DrawList;

struct TextStyle {
    Rect box;
    Vec2 alignment{0.5F};  ///< From (0, 0) at the box's bottom left to (1, 1).
    float fontSize = 1;
    float minFontSize = 0;  ///< 0 for text that never shrinks.
    float lineSpacing = 1;
    bool wrap = true;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

/// A text broken into lines and placed in a box. The result does not depend on the screen, so a text breaks at the
/// same words in every window.
class TextLayout {
public:
    struct Line {
        std::u32string characters;
        float width = 0;
    };

    /// Costs nothing when neither has changed.
    void Set(std::string_view utf8, const TextStyle& style);

    [[nodiscard]] std::span<const Line> lines() const { return _lines; }
    [[nodiscard]] float fontSize() const { return _fontSize; }
    [[nodiscard]] Vec2 size() const;

    /// With an `outlineWidth`, draws the band of that width around the letters instead of the letters.
    void Draw(DrawList& list, const Affine& toScreen, Color color, float outlineWidth = 0) const;

private:
    struct Letter {
        char32_t character;
        Vec2 pen;  ///< On the baseline.
    };

    /// Answers whether every word stayed whole.
    bool BreakLines(std::u32string_view characters);
    [[nodiscard]] std::size_t CountFitting(std::u32string_view paragraph) const;
    void AddLine(std::u32string_view characters);
    [[nodiscard]] bool FitsBox() const;
    [[nodiscard]] float LinePitch() const;
    void PlaceLetters();

    std::string _text;
    TextStyle _style;
    float _fontSize = 0;
    std::vector<Line> _lines;
    std::vector<Letter> _letters;
};

}  // namespace engine
