/*
 * Draws a world's composed picture on a one-pixel offscreen window, which the first picture opens
 * and later ones share.
 */
#include "engine/host/Screenshots.h"

#include "engine/host/Video.h"
#include "engine/render/Compositor.h"
#include "engine/render/RenderDevice.h"
#include "engine/scene/World.h"

namespace engine {

struct Screenshots::Offscreen {
    // Members are destroyed in reverse order, so the device goes before its window and the window
    // before the video.
    Video video{Video::Driver::Offscreen};
    SdlWindow window = video.OpenWindow("", 1, 1);
    RenderDevice device{*window, false};
};

Screenshots::Screenshots() = default;

Screenshots::~Screenshots() = default;

Image Screenshots::Take(World& world) {
    if (!_offscreen) {
        _offscreen = std::make_unique<Offscreen>();
    }
    return _offscreen->device.Capture(world.Get<Compositor>().Compose());
}

}  // namespace engine
