#pragma once

#include <memory>

#include "engine/render/Image.h"

namespace engine {

class World;

/// Takes pictures of one world after another without a window. It costs nothing until the first.
class Screenshots {
public:
    Screenshots();
    ~Screenshots();
    Screenshots(const Screenshots&) = delete;
    Screenshots& operator=(const Screenshots&) = delete;

    /// What the player would see now, at the world's screen size. Throws when the machine cannot draw.
    Image Take(World& world);

private:
    struct Offscreen;

    std::unique_ptr<Offscreen> _offscreen;
};

}  // namespace engine
