/*
 * Breaks a text into lines at the first font size tried that fits its box, or at the smallest
 * allowed, then gives each visible character a pen position. Set does this work and stores the
 * lines, letters and font size; size and Draw only read them. The order matters: lines are broken
 * first, then measured against the box, and letters are placed last, from the final lines.
 */
#include "engine/text/TextLayout.h"

#include "engine/base/Text.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

constexpr float ShrinkStep = 0.95F;
constexpr float Slack = 0.01F;  // A box made to a text's measure may have been rounded down.

/// In font sizes.
float AdvanceAt(std::u32string_view characters, std::size_t index) {
    return PerWorld<Font>().Advance(characters[index], index + 1 < characters.size() ? characters[index + 1] : U' ');
}

}  // namespace

void TextLayout::Set(std::string_view utf8, const TextStyle& style) {
    if (utf8 == _text && style == _style) {
        return;
    }
    _text = utf8;
    _style = style;
    _fontSize = style.fontSize;
    const std::u32string characters = text::Decode(utf8);
    const float smallest = style.minFontSize > 0 ? style.minFontSize : style.fontSize;
    // BreakLines runs before every size check, so the lines match the final font size. From 10
    // with a minimum of 9 the tries are 10, 9.5, 9.025 and 9; the last one stays even if it does
    // not fit.
    while (!(BreakLines(characters) && FitsBox()) && _fontSize > smallest) {
        _fontSize = std::max(_fontSize * ShrinkStep, smallest);
    }
    PlaceLetters();
}

Vec2 TextLayout::size() const {
    if (_lines.empty()) {
        return Vec2(0);
    }
    return {std::ranges::max_element(_lines, {}, &Line::width)->width,
            PerWorld<Font>().height() * _fontSize + LinePitch() * static_cast<float>(_lines.size() - 1)};
}

void TextLayout::Draw(DrawList& list, const Affine& toScreen, Color color, float outlineWidth) const {
    const float pixels = _fontSize * std::max(glm::length(toScreen.x), glm::length(toScreen.y));
    // The outline is a share of the asked font size, not of the shrunk one, so it thins along with
    // the letters.
    const GlyphStyle style = GlyphAtlas::StyleFor(pixels, outlineWidth / _style.fontSize);
    for (const Letter& letter : _letters) {
        const GlyphAtlas::Glyph& glyph = PerWorld<GlyphAtlas>().Get(letter.character, style);
        if (glyph.page != nullptr) {
            const Rect place{letter.pen + glyph.box.min * _fontSize, letter.pen + glyph.box.max * _fontSize};
            list.AddQuad({glyph.page, color}, toScreen, place, glyph.uv);
        }
    }
}

bool TextLayout::BreakLines(std::u32string_view characters) {
    _lines.clear();
    bool wordsAreWhole = true;
    while (!characters.empty()) {
        const std::u32string_view paragraph = characters.substr(0, characters.find(U'\n'));
        const std::size_t fitting = _style.wrap ? CountFitting(paragraph) : paragraph.size();
        // With "ab cd" and four characters fitting, the last space at or before index 4 is at 2:
        // the line is "ab", and "cd" is left. With no such space the word itself is cut.
        const std::size_t end = fitting == paragraph.size() ? fitting : paragraph.rfind(U' ', fitting);
        if (end == std::u32string_view::npos) {
            wordsAreWhole = false;
            AddLine(paragraph.substr(0, fitting));
            characters.remove_prefix(fitting);
        } else {
            AddLine(paragraph.substr(0, end));
            // The extra character is the space or newline that ended the line; the last paragraph
            // has none, hence the limit.
            characters.remove_prefix(std::min(end + 1, characters.size()));
        }
    }
    return wordsAreWhole;
}

std::size_t TextLayout::CountFitting(std::u32string_view paragraph) const {
    float width = 0;
    for (std::size_t i = 0; i < paragraph.size(); ++i) {
        width += AdvanceAt(paragraph, i) * _fontSize;
        // A line takes at least one character, and spaces may hang over its end.
        if (width > _style.box.size().x + Slack && i > 0 && paragraph[i] != U' ') {
            return i;
        }
    }
    return paragraph.size();
}

void TextLayout::AddLine(std::u32string_view characters) {
    Line& line = _lines.emplace_back();
    // For a line of spaces alone the search gives npos, and adding 1 wraps to 0, which leaves an
    // empty line. The characters are copied, as the view points into a local string of Set.
    line.characters = characters.substr(0, characters.find_last_not_of(U' ') + 1);
    for (std::size_t i = 0; i < line.characters.size(); ++i) {
        line.width += AdvanceAt(line.characters, i) * _fontSize;
    }
}

bool TextLayout::FitsBox() const {
    const Vec2 room = _style.box.size() - size();
    return std::min(room.x, room.y) >= -Slack;
}

float TextLayout::LinePitch() const { return PerWorld<Font>().height() * _fontSize * _style.lineSpacing; }

void TextLayout::PlaceLetters() {
    _letters.clear();
    const Rect& box = _style.box;
    // Here y grows upwards. With a box from 0 to 100, a text 40 high and an alignment of 0.5, the
    // top is at 100 - 60 * 0.5 = 70.
    const float top = box.max.y - (box.size().y - size().y) * (1 - _style.alignment.y);
    Vec2 pen(0, top - PerWorld<Font>().ascent() * _fontSize);
    for (const Line& line : _lines) {
        pen.x = box.min.x + (box.size().x - line.width) * _style.alignment.x;
        for (std::size_t i = 0; i < line.characters.size(); ++i) {
            if (!text::IsWhiteSpace(line.characters[i])) {
                _letters.push_back({line.characters[i], pen});
            }
            pen.x += AdvanceAt(line.characters, i) * _fontSize;
        }
        pen.y -= LinePitch();
    }
}

}  // namespace engine
