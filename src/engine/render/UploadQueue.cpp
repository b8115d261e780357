/*
 * Turns textures into pixels ready for the device and hands them from the loading threads to the
 * main thread. The mutex guards the list alone, not the upload that `Front` points to.
 */
#include "engine/render/UploadQueue.h"

namespace engine {

Upload Upload::Of(const Texture& texture) {
    Upload upload{texture.weak_from_this(), texture.ReadPixels()};
    // Full alpha leaves colours unchanged when multiplied, so an opaque picture skips that step.
    upload.opaque = std::ranges::all_of(upload.pixels.pixels(), [](Pixel pixel) { return pixel.a == 255; });
    if (!upload.opaque) {
        upload.pixels.Premultiply();
    }
    return upload;
}

void UploadQueue::Add(const Texture& texture) {
    // Decoded before locking, so that threads can decode side by side.
    Upload upload = Upload::Of(texture);
    const std::scoped_lock lock(_mutex);
    _waiting.push_back(std::move(upload));
}

bool UploadQueue::IsEmpty() const {
    const std::scoped_lock lock(_mutex);
    return _waiting.empty();
}

// Adding to the end of a deque moves no elements, so the pointer holds while other threads add.
Upload* UploadQueue::Front() {
    const std::scoped_lock lock(_mutex);
    return _waiting.empty() ? nullptr : &_waiting.front();
}

// The queue must not be empty.
void UploadQueue::Pop() {
    const std::scoped_lock lock(_mutex);
    _waiting.pop_front();
}

std::optional<Upload> UploadQueue::Take(const Texture& texture) {
    const std::scoped_lock lock(_mutex);
    const auto found = std::find_if(_waiting.begin(), _waiting.end(),
                                    [&](const Upload& upload) { return upload.texture.lock().get() == &texture; });
    if (found == _waiting.end()) {
        return std::nullopt;
    }
    // `rowsDone` moves along, so a begun upload can be continued.
    Upload upload = std::move(*found);
    _waiting.erase(found);
    return upload;
}

}  // namespace engine
