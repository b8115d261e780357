#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

namespace engine {

/// The letters drawn so far, packed in rows on a few textures. One to a world.
class GlyphAtlas {
public:
    struct Glyph {
        const Texture* page = nullptr;  ///< None for a character without ink.
        Rect uv;
        Rect box;  ///< Around the pen, in font sizes.
    };

    /// The style for text that is `pixels` large on the screen, with an outline of so many font sizes. There are only
    /// a few sizes, so that text which grows or shrinks does not fill the atlas.
    [[nodiscard]] static GlyphStyle StyleFor(float pixels, float outline);

    const Glyph& Get(char32_t character, GlyphStyle style);

private:
    Glyph Add(const GlyphPicture& picture, int fontSize);
    glm::ivec2 Reserve(glm::ivec2 size);

    std::map<std::pair<GlyphStyle, char32_t>, Glyph> _glyphs;
    std::vector<std::shared_ptr<Texture>> _pages;
    glm::ivec2 _cursor{0};
    int _rowHeight = 0;
};

}  // namespace engine
