#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include "engine/assets/JsonNode.h"
#include "engine/base/Text.h"
#include "engine/render/SdlPointer.h"

namespace engine {
namespace {

using Face = SdlPointer<TTF_Font, TTF_CloseFont>;
using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

/// So large that whole pixels measure finely enough.
constexpr int MeasuringSize = 1000;

struct Library {
    Library() { TTF_Init(); }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

Face OpenFace(const char* file = Font::File()) {
    Face face(TTF_OpenFont(file, MeasuringSize));
    if (!face) {
        throw ContentError(fmt::format("{}: the font cannot be opened: {}", file, TTF_GetError()));
    }
    TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

float InFontSizes(int measure) { return static_cast<float>(measure) / MeasuringSize; }

/// Between two upright letters, so that no overhang is measured along.
int FramedWidth(TTF_Font* face, const std::u32string& characters) {
    int width = 0;
    TTF_SizeUTF8(face, text::Encode(U"H" + characters + U"H").c_str(), &width, nullptr);
    return width;
}

std::uint8_t AlphaAt(const SDL_Surface& surface, int x, int y) {
    const auto* pixels = static_cast<const std::uint32_t*>(surface.pixels);
    return static_cast<std::uint8_t>(pixels[y * (surface.pitch / surface.format->BytesPerPixel) + x] >>
                                     surface.format->Ashift);
}

/// `pen` is in the surface's own terms, where y points down.
GlyphPicture CutToInk(const SDL_Surface& surface, glm::ivec2 pen) {
    glm::ivec2 low(surface.w, surface.h);
    glm::ivec2 high(0);
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (AlphaAt(surface, x, y) > 0) {
                low = {std::min(low.x, x), std::min(low.y, y)};
                high = {std::max(high.x, x + 1), y + 1};
            }
        }
    }
    Image image(high.x - low.x, high.y - low.y);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            image.at(x, y) = {255, 255, 255, AlphaAt(surface, low.x + x, high.y - 1 - y)};
        }
    }
    return {std::move(image), {low.x - pen.x, pen.y - high.y}};
}

}  // namespace

struct Font::Faces {
    Library library;
    Face measuring = OpenFace();
    Face drawing = OpenFace();
    Face symbols;  ///< Opened on first use.

    /// None for a character that the typeface has, and for those that control.
    TTF_Font* SymbolsFor(char32_t character) {
        if (character < U' ' || TTF_GlyphIsProvided32(measuring.get(), character) != 0) {
            return nullptr;
        }
        if (!symbols) {
            symbols = OpenFace(CLUEBLOOM_SYMBOL_FONT);
        }
        return symbols.get();
    }
};

const char* Font::File() { return CLUEBLOOM_TEXT_FONT; }

Font::Font()
    : _faces(std::make_unique<Faces>()),
      _ascent(InFontSizes(TTF_FontAscent(_faces->measuring.get()))),
      _height(InFontSizes(TTF_FontHeight(_faces->measuring.get()))) {}

Font::~Font() = default;

float Font::Advance(char32_t character, char32_t next) {
    const auto [known, isNew] = _advances.try_emplace({character, next});
    if (!isNew) {
        return known->second;
    }
    if (TTF_Font* symbols = _faces->SymbolsFor(character)) {
        int advance = 0;
        TTF_SetFontOutline(symbols, 0);
        TTF_SetFontSize(symbols, MeasuringSize);
        TTF_GlyphMetrics32(symbols, character, nullptr, nullptr, nullptr, nullptr, &advance);
        known->second = InFontSizes(advance);
    } else {
        // The typeface's kerning only shows in shaped text, so the pair is measured as text.
        TTF_Font* face = _faces->measuring.get();
        known->second = InFontSizes(FramedWidth(face, {character, next}) - FramedWidth(face, {next}));
    }
    return known->second;
}

GlyphPicture Font::Render(char32_t character, GlyphStyle style) {
    TTF_Font* symbols = _faces->SymbolsFor(character);
    TTF_Font* face = symbols != nullptr ? symbols : _faces->drawing.get();
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, style.size);
    int left = 0;
    int top = 0;
    TTF_GlyphMetrics32(face, character, &left, nullptr, nullptr, &top, nullptr);
    // The surface grows for ink that reaches left of the pen or above the line, and all round for an outline.
    const glm::ivec2 pen = glm::ivec2(std::max(-left, 0), std::max(top, TTF_FontAscent(face))) + style.outline;

    TTF_SetFontOutline(face, style.outline);
    const Surface surface(TTF_RenderGlyph32_Blended(face, character, {255, 255, 255, 255}));
    return surface ? CutToInk(*surface, pen) : GlyphPicture{};
}

}  // namespace engine
