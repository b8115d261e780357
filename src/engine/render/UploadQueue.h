#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/assets/Assets.h"
#include "engine/render/Texture.h"

namespace engine {

/// A texture's premultiplied pixels on their way to the device.
struct Upload {
    std::weak_ptr<const Texture> texture;
    Image pixels;
    bool opaque = false;
    int rowsDone = 0;

    /// Decodes, and so may throw `ContentError`.
    static Upload Of(const Texture& texture);
};

/// Decoded pictures that wait for the device. Any thread adds; only the main thread looks at them and removes them.
class UploadQueue : public LoadBacklog {
public:
    /// Decodes on the calling thread.
    void Add(const Texture& texture);

    [[nodiscard]] bool IsEmpty() const override;

    /// The oldest, or none. It stays in place until it is popped or one is taken.
    Upload* Front();
    void Pop();

    /// Takes that texture's upload out of its turn.
    std::optional<Upload> Take(const Texture& texture);

private:
    mutable std::mutex _mutex;
    std::deque<Upload> _waiting;
};

}  // namespace engine
