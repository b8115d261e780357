/*
 * Turns images from and to PNG and does the arithmetic of their colours. SDL_image reads and
 * writes through surfaces laid over the image's own pixels. PNG rows run from the top and an
 * Image's from the bottom, so both directions pass through FlipRows.
 */
#include "engine/render/Image.h"

#include <cmath>
#include <fstream>

#include <SDL_image.h>

#include "engine/assets/JsonNode.h"
#include "engine/render/SdlPointer.h"

namespace engine {
namespace {

using Surface = SdlPointer<SDL_Surface, SDL_FreeSurface>;

// Clamping comes first, since a value beyond a byte would wrap. A channel of 0.5 gives 127.5,
// which rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(std::lround(Clamp01(channel) * 255)); }

/// A surface over the image's own memory.
Surface SurfaceOver(Image& image) {
    // SDL copies nothing here, so the image must outlive the surface and keep its size. RGBA32
    // names the order of bytes in memory, the same as Pixel's fields on every platform.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                                      image.width() * static_cast<int>(sizeof(Pixel)),
                                                      SDL_PIXELFORMAT_RGBA32));
}

/// SDL_image counts its users without a lock, so it is started once, whichever thread comes first.
void StartPngCodec() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

}  // namespace

Pixel Pixel::From(Color color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

Pixel Pixel::Premultiplied() const {
    // Adding 127 rounds to the nearest: 3 at alpha 128 gives (384 + 127) / 255 = 2, where plain
    // division would give 1.
    const auto scaled = [this](int channel) { return static_cast<std::uint8_t>((channel * a + 127) / 255); };
    return a == 255 ? *this : Pixel{scaled(r), scaled(g), scaled(b), a};
}

// IndexOf(0, _height) is width times height, which works because both sizes are declared, and so
// set, before the pixels.
Image::Image(int width, int height, Pixel fill)
    : _width(std::max(width, 0)), _height(std::max(height, 0)), _pixels(IndexOf(0, _height), fill) {}

Image Image::FromPng(std::string_view bytes, std::string_view shownAs) {
    StartPngCodec();
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    const Surface decoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
    if (!decoded) {
        throw ContentError(fmt::format("{}: not a valid PNG picture: {}", shownAs, SDL_GetError()));
    }
    Image image(decoded->w, decoded->h);
    // Without this the blit would blend by alpha onto the blank image instead of copying the
    // channels as they are.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(decoded.get(), nullptr, SurfaceOver(image).get(), nullptr);
    image.FlipRows();
    return image;
}

std::string Image::ToPng() const {
    StartPngCodec();
    Image topDown = *this;
    topDown.FlipRows();
    // Room for a picture that does not compress at all, with the format's framing.
    std::string bytes(_pixels.size() * (sizeof(Pixel) + 2) + 1024, '\0');
    const SdlPointer<SDL_RWops, SDL_RWclose> stream(SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size())));
    // The last argument leaves the stream open, for its pointer to close and for SDL_RWtell to
    // measure below.
    if (_pixels.empty() || IMG_SavePNG_RW(SurfaceOver(topDown).get(), stream.get(), 0) != 0) {
        throw std::runtime_error(fmt::format("A picture of {}x{} cannot be encoded", _width, _height));
    }
    bytes.resize(static_cast<std::size_t>(SDL_RWtell(stream.get())));
    return bytes;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    // Flushing brings a late write error to light here; a file that did not open fails the same
    // test.
    if (!(stream << ToPng()).flush()) {
        throw std::runtime_error(fmt::format("{}: the file cannot be written", file.string()));
    }
}

void Image::FlipRows() {
    // The middle row of an odd height stays: with 5 rows, 0 and 1 change places with 4 and 3.
    for (int y = 0; y < _height / 2; ++y) {
        Pixel* row = _pixels.data() + IndexOf(0, y);
        std::swap_ranges(row, row + _width, _pixels.data() + IndexOf(0, _height - 1 - y));
    }
}

// To be done once for an image: at alpha 128 a channel of 255 becomes 128, and a second pass would
// make it 64.
void Image::Premultiply() {
    for (Pixel& pixel : _pixels) {
        pixel = pixel.Premultiplied();
    }
}

}  // namespace engine
