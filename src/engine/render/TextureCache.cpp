#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int PixelsPerStrip = 128 * 1024;
// The driver takes a millisecond or more to make a device texture of this size, and longer for larger ones.
constexpr int LargePixels = 512 * 512;

void Write(SDL_Texture& texture, const SDL_Rect& area, const Pixel* pixels) {
    SDL_UpdateTexture(&texture, &area, pixels, area.w * static_cast<int>(sizeof(Pixel)));
}

}  // namespace

const TextureCache::Copy& TextureCache::Get(const Texture& texture) {
    Copy& copy = _copies[&texture];
    if (!copy.complete) {
        copy.original = texture.weak_from_this();
        texture._changed = {};
        Guarded([&] {
            std::optional<Upload> waiting = _uploads->Take(texture);
            Upload upload = waiting ? std::move(*waiting) : Upload::Of(texture);
            Send(upload, texture.height());
        });
        copy.complete = true;
    } else if (copy.texture && !texture._changed.IsEmpty()) {
        SendChanges(texture, copy);
    }
    return copy;
}

void TextureCache::UploadFor(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    bool sent = false;
    while (Upload* upload = _uploads->Front()) {
        // Making a large device texture is a frame's work on its own.
        const bool makesLarge =
            upload->rowsDone == 0 && upload->pixels.width() * upload->pixels.height() >= LargePixels;
        if (sent && makesLarge) {
            return;
        }
        if (Send(*upload, std::max(PixelsPerStrip / upload->pixels.width(), 1))) {
            _uploads->Pop();
        }
        sent = true;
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
    if (Upload* begun = _uploads->Front()) {
        begun->rowsDone = 0;
    }
}

bool TextureCache::Send(Upload& upload, int maxRows) {
    const TextureRef texture = upload.texture.lock();
    if (!texture) {
        return true;
    }
    Copy& copy = _copies[texture.get()];
    if (upload.rowsDone == 0) {
        copy = {.original = texture, .texture = Allocate(*texture), .opaque = upload.opaque};
    }
    if (copy.texture) {
        const int rows = std::min(maxRows, texture->height() - upload.rowsDone);
        Write(*copy.texture, {0, upload.rowsDone, texture->width(), rows}, &upload.pixels.at(0, upload.rowsDone));
        upload.rowsDone += rows;
    }
    copy.complete = !copy.texture || upload.rowsDone == texture->height();
    return copy.complete;
}

void TextureCache::SendChanges(const Texture& texture, Copy& copy) {
    const PixelRect changed = std::exchange(texture._changed, {});
    _changedPixels.clear();
    for (int y = changed.y; y < changed.y + changed.height; ++y) {
        for (const Pixel pixel : std::span(&texture._image.at(changed.x, y), changed.width)) {
            _changedPixels.push_back(pixel.Premultiplied());
        }
    }
    Write(*copy.texture, {changed.x, changed.y, changed.width, changed.height}, _changedPixels.data());
    copy.opaque = false;
}

TextureCache::DeviceTexture TextureCache::Allocate(const Texture& texture) {
    DeviceTexture made(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture.width(),
                                         texture.height()));
    if (!made) {
        Log::Error("The picture \"{}\" cannot be shown: {}", texture.name(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made.get(), SDL_ScaleModeLinear);
    return made;
}

}  // namespace engine
