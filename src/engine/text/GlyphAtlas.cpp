#include "engine/text/GlyphAtlas.h"

#include <array>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int PageSide = 1024;
constexpr int Margin = 2;  // Clear pixels around a glyph, so that filtering neither cuts its edge nor sees a neighbour.
constexpr float MaxOutline = 0.25F;

// Steps of √2. A glyph drawn up to twice as large as it shows stays sharp wherever it falls between pixels; beyond
// that, filtering would skip some of its pixels.
constexpr std::array Sizes{16, 23, 32, 45, 64, 90, 128, 181, 256, 362};
constexpr float Oversampling = 1.3F;

}  // namespace

GlyphStyle GlyphAtlas::StyleFor(float pixels, float outline) {
    const int size = *std::lower_bound(Sizes.begin(), Sizes.end() - 1, pixels * Oversampling);
    const int band = RoundToInt(std::min(outline, MaxOutline) * static_cast<float>(size));
    return {size, outline > 0 ? std::max(band, 1) : 0};
}

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, GlyphStyle style) {
    const auto [known, isNew] = _glyphs.try_emplace({style, character});
    if (isNew) {
        known->second = Add(PerWorld<Font>().Render(character, style), style.size);
    }
    return known->second;
}

GlyphAtlas::Glyph GlyphAtlas::Add(const GlyphPicture& picture, int fontSize) {
    const Image& image = picture.image;
    const glm::ivec2 size = glm::ivec2(image.width(), image.height()) + 2 * Margin;
    if (image.pixels().empty() || std::max(size.x, size.y) > PageSide) {
        return {};
    }
    const glm::ivec2 place = Reserve(size);
    Texture& page = *_pages.back();
    for (int y = 0; y < image.height(); ++y) {
        std::copy_n(&image.at(0, y), image.width(), &page.at(place.x + Margin, place.y + Margin + y));
    }
    page.Apply({place.x, place.y, size.x, size.y});

    const auto scaled = [size](glm::ivec2 corner, int unit) {
        return Rect{Vec2(corner) / Vec2(unit), Vec2(corner + size) / Vec2(unit)};
    };
    return {&page, scaled(place, PageSide), scaled(picture.corner - Margin, fontSize)};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    if (_cursor.x + size.x > PageSide) {
        _cursor = {0, _cursor.y + std::exchange(_rowHeight, 0)};
    }
    if (_pages.empty() || _cursor.y + size.y > PageSide) {
        _pages.push_back(Texture::Create(Image(PageSide, PageSide), "glyphs"));
        _cursor = {0, 0};
        _rowHeight = 0;
    }
    _rowHeight = std::max(_rowHeight, size.y);
    return std::exchange(_cursor, {_cursor.x + size.x, _cursor.y});
}

}  // namespace engine
