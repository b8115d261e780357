#pragma once

#include <chrono>
#include <memory>
#include <unordered_map>

#include <SDL_render.h>

#include "engine/render/SdlPointer.h"
#include "engine/render/UploadQueue.h"

namespace engine {

/// The device's copy of each texture, kept for as long as the texture lives. Making a large device texture holds the
/// frame for longer than it lasts, so a large picture from a file is kept in bands of rows, each made as its upload
/// reaches it.
class TextureCache {
public:
    using DeviceTexture = SdlPointer<SDL_Texture, SDL_DestroyTexture>;

    struct Band {
        DeviceTexture texture;  ///< None until its rows are sent, or for rows that could not be kept, which is logged.
        int firstRow = 0;       ///< Of the picture: one row of each neighbour lies beside its own, for the filtering.
        int rows = 0;
        int ownFirst = 0;  ///< The rows that are drawn from this band.
        int ownEnd = 0;
        bool failed = false;
    };

    struct Copy {
        /// Also keeps the texture's address, which is the key, from being given to another.
        std::weak_ptr<const Texture> original;
        /// One for the whole picture, but for a large one from a file. None for a picture that could not be read, which
        /// has been logged.
        std::vector<Band> bands;
        bool complete = false;
        bool opaque = false;
    };

    /// The renderer must outlive the cache.
    explicit TextureCache(SDL_Renderer& renderer) : _renderer(renderer) {}

    /// Up to date, at the price of whatever decoding and uploading that still takes.
    const Copy& Get(const Texture& texture);

    /// Uploads waiting pictures a strip at a time: one strip at least, and more while the time lasts.
    void UploadFor(std::chrono::microseconds budget);

    /// Frees the copies of textures that have ended.
    void Sweep();

    /// Forgets every copy; each is made again when it is next drawn.
    void Clear();

    [[nodiscard]] const std::shared_ptr<UploadQueue>& uploads() const { return _uploads; }
    /// Takes its uploads from `uploads` from now on, in place of a queue of its own that nobody has filled.
    void UseUploads(std::shared_ptr<UploadQueue> uploads) { _uploads = std::move(uploads); }
    [[nodiscard]] std::size_t size() const { return _copies.size(); }

private:
    /// True when nothing is left to send.
    bool Send(Upload& upload, int maxRows);
    void SendChanges(const Texture& texture, Copy& copy);
    DeviceTexture Allocate(const Texture& texture, int rows);

    SDL_Renderer& _renderer;
    std::shared_ptr<UploadQueue> _uploads = std::make_shared<UploadQueue>();
    std::unordered_map<const Texture*, Copy> _copies;
    std::vector<Pixel> _changedPixels;
};

}  // namespace engine
