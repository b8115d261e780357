#pragma once

#include <compare>
#include <map>
#include <memory>
#include <utility>

#include "engine/render/Image.h"

namespace engine {

/// In pixels.
struct GlyphStyle {
    int size = 0;
    int outline = 0;  ///< Above 0, the glyph is a band of this width to either side of the letter's edge.

    friend auto operator<=>(const GlyphStyle&, const GlyphStyle&) = default;
};

/// A letter in white, cut to its ink; empty for one that has none.
struct GlyphPicture {
    Image image;
    glm::ivec2 corner{0};  ///< From the pen on the baseline to the picture's bottom left.
};

/// The game's one typeface, with a font of symbols for the characters that it lacks. Its measures are in font sizes.
/// One to a world, for the main thread.
class Font {
public:
    /// Throws `ContentError` when the typeface is not installed.
    Font();
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    [[nodiscard]] static const char* File();

    [[nodiscard]] float ascent() const { return _ascent; }
    [[nodiscard]] float height() const { return _height; }

    /// How far the pen moves from `character` to `next`, with their kerning.
    [[nodiscard]] float Advance(char32_t character, char32_t next);

    [[nodiscard]] GlyphPicture Render(char32_t character, GlyphStyle style);

private:
    struct Faces;

    std::unique_ptr<Faces> _faces;
    float _ascent = 0;
    float _height = 0;
    std::map<std::pair<char32_t, char32_t>, float> _advances;
};

}  // namespace engine
