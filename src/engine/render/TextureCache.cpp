/*
 * Keeps SDL textures in step with the pictures they show. `UploadFor` works through the queue in
 * strips ahead of use, while `Get` finishes at once whatever its picture still lacks. Both go
 * through `Send`, which counts its progress in `Upload::rowsDone`, so either can go on where the
 * other stopped. Later changes to a finished copy go through `SendChanges`.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int PixelsPerStrip = 128 * 1024;
// The driver takes a millisecond or two to make a device texture of this size, and longer for larger ones.
constexpr int PixelsPerBand = 512 * 1024;

// The pitch is the area's own width, so the pixels must be packed without gaps between rows.
void Write(SDL_Texture& texture, const SDL_Rect& area, const Pixel* pixels) {
    SDL_UpdateTexture(&texture, &area, pixels, area.w * static_cast<int>(sizeof(Pixel)));
}

// A picture of 2048 by 1000 in bands gets 256 rows to each. The second band draws rows 256 to 511
// but holds 255 to 512, so that filtering at its edges finds the neighbouring rows.
std::vector<TextureCache::Band> BandsOf(int width, int height, bool inBands) {
    const int rowsPerBand = inBands ? std::max(PixelsPerBand / width, 2) : height;
    std::vector<TextureCache::Band> bands;
    for (int own = 0; own < height; own += rowsPerBand) {
        const int ownEnd = std::min(own + rowsPerBand, height);
        const int first = std::max(own - 1, 0);
        bands.push_back(
            {.firstRow = first, .rows = std::min(ownEnd + 1, height) - first, .ownFirst = own, .ownEnd = ownEnd});
    }
    if (bands.size() == 1) {
        bands.front().rows = height;
    }
    return bands;
}

}  // namespace

const TextureCache::Copy& TextureCache::Get(const Texture& texture) {
    Copy& copy = _copies[&texture];
    if (!copy.complete) {
        // Set even if reading fails before `Send` can do it: an empty weak pointer counts as
        // expired, and `Sweep` would drop the entry.
        copy.original = texture.weak_from_this();
        texture._changed = {};
        Guarded([&] {
            std::optional<Upload> waiting = _uploads->Take(texture);
            Upload upload = waiting ? std::move(*waiting) : Upload::Of(texture);
            Send(upload, texture.height());
        });
        // Also for a picture that could not be read, or each draw would try to decode it again.
        copy.complete = true;
    } else if (copy.bands.size() == 1 && copy.bands.front().texture && !texture._changed.IsEmpty()) {
        SendChanges(texture, copy);
    }
    return copy;
}

// A strip is 64 rows for a width of 2048, and at least one row for any width. The clock is read
// only after a strip, so even a budget of zero makes progress.
void TextureCache::UploadFor(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    while (Upload* upload = _uploads->Front()) {
        if (Send(*upload, std::max(PixelsPerStrip / upload->pixels.width(), 1))) {
            _uploads->Pop();
        }
        if (std::chrono::steady_clock::now() >= end) {
            return;
        }
    }
}

void TextureCache::Sweep() {
    std::erase_if(_copies, [](const auto& entry) { return entry.second.original.expired(); });
}

void TextureCache::Clear() {
    _copies.clear();
    // Only the front upload can be partly sent. Without starting over, `Send` would go on into an
    // entry that has no bands and call it complete.
    if (Upload* begun = _uploads->Front()) {
        begun->rowsDone = 0;
    }
}

bool TextureCache::Send(Upload& upload, int maxRows) {
    const TextureRef texture = upload.texture.lock();
    if (!texture) {
        // The texture has ended, so the upload counts as done and the caller drops it.
        return true;
    }
    Copy& copy = _copies[texture.get()];
    if (upload.rowsDone == 0) {
        const bool inBands = !texture->_file.empty() && texture->width() * texture->height() > PixelsPerBand;
        copy = {.original = texture,
                .bands = BandsOf(texture->width(), texture->height(), inBands),
                .opaque = upload.opaque};
    }
    const int first = upload.rowsDone;
    const int end = std::min(first + maxRows, texture->height());
    for (Band& band : copy.bands) {
        // A strip may touch several bands, and a row at a border goes to both. In the example of
        // 2048 by 1000, row 255 is the last but one of the first band and row 0 of the second.
        const int low = std::max(first, band.firstRow);
        const int high = std::min(end, band.firstRow + band.rows);
        if (low >= high || band.failed) {
            continue;
        }
        if (!band.texture) {
            band.texture = Allocate(*texture, band.rows);
            // Remembered, so that later strips neither try again nor log again.
            band.failed = !band.texture;
        }
        if (band.texture) {
            Write(*band.texture, {0, low - band.firstRow, texture->width(), high - low}, &upload.pixels.at(0, low));
        }
    }
    upload.rowsDone = end;
    copy.complete = upload.rowsDone == texture->height();
    return copy.complete;
}

// The texture keeps its pixels as written, so the premultiplied ones go into a buffer that is
// reused between calls. `Apply` has clipped the area to the picture.
void TextureCache::SendChanges(const Texture& texture, Copy& copy) {
    const PixelRect changed = std::exchange(texture._changed, {});
    _changedPixels.clear();
    for (int y = changed.y; y < changed.y + changed.height; ++y) {
        for (const Pixel pixel : std::span(&texture._image.at(changed.x, y), changed.width)) {
            _changedPixels.push_back(pixel.Premultiplied());
        }
    }
    Write(*copy.bands.front().texture, {changed.x, changed.y, changed.width, changed.height}, _changedPixels.data());
    // The new pixels are not searched for transparency, so the copy can no longer count as opaque.
    copy.opaque = false;
}

TextureCache::DeviceTexture TextureCache::Allocate(const Texture& texture, int rows) {
    DeviceTexture made(
        SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(), rows));
    if (!made) {
        Log::Error("The picture \"{}\" cannot be shown: {}", texture.name(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    return made;
}

}  // namespace engine
