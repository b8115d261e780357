#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// Eight bits a channel; straight alpha unless said otherwise.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    static Pixel From(Color color);
    [[nodiscard]] Pixel Premultiplied() const;
    friend bool operator==(Pixel, Pixel) = default;
};

/// A block of pixels, by its lowest column and row.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    [[nodiscard]] bool IsEmpty() const { return width <= 0 || height <= 0; }
};

/// Pixels in memory, row after row. Row 0 is the bottom one, as y points up everywhere.
class Image {
public:
    Image() = default;
    Image(int width, int height, Pixel fill = {});

    /// Throws a `ContentError` that calls the picture `shownAs`.
    static Image FromPng(std::string_view bytes, std::string_view shownAs);
    [[nodiscard]] std::string ToPng() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    [[nodiscard]] std::span<Pixel> pixels() { return _pixels; }
    [[nodiscard]] std::span<const Pixel> pixels() const { return _pixels; }
    [[nodiscard]] Pixel& at(int x, int y) { return _pixels[IndexOf(x, y)]; }
    [[nodiscard]] const Pixel& at(int x, int y) const { return _pixels[IndexOf(x, y)]; }

    void FlipRows();
    void Premultiply();

private:
    [[nodiscard]] std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

}  // namespace engine
