#pragma once

#include <chrono>
#include <optional>

#include "app/Application.h"
#include "engine/base/TempFolder.h"
#include "engine/host/Video.h"
#include "engine/render/RenderDevice.h"

namespace bench {

/// The shipped game at a level of its order, in a window without a display, paced as the window paces it: each frame
/// steps the world, sends pictures to the device for at most 2 ms and draws.
///
/// Without a graphics card the device is a rasterizer on the processor, which finishes a frame on threads of its own
/// after the main thread has moved on. Each frame is finished before the next begins, outside the main thread's time,
/// as a card would have finished it by then: otherwise the first change to a texture that the last frame used waits
/// for all of that frame's pixels.
class ShippedGame {
public:
    using Steady = std::chrono::steady_clock;

    static constexpr int ScreenWidth = 540;
    static constexpr int ScreenHeight = 960;
    /// In place of a level folder: a fresh install but for the consent form, where the story begins.
    static constexpr int TheStory = 0;

    /// Where the game draws: in a window of no display, through the device's own picture; or in a window shown on
    /// the display that DISPLAY names, straight into the window's buffer where the window system can present part of
    /// it.
    enum class Screen { Offscreen, OnDisplay };

    struct Times {
        Steady::duration busy;    ///< The main thread's.
        Steady::duration device;  ///< Finishing the frame's pixels after that.
    };

    /// Past the story, the rating and the consent form, with no start-up ad, at the place that holds `levelFolder`.
    /// With `sound`, music and effects go to an output device, a silent one when the machine has none.
    ShippedGame(int levelFolder, bool sound, Screen screen = Screen::Offscreen);

    /// Frames until the level of `index` takes taps, and `settleFrames` more. Answers the longest frame, or none when
    /// that takes too long.
    std::optional<Steady::duration> SwitchTo(int index, int settleFrames);

    /// Until the level that the game opened at takes taps; false when that takes too long.
    bool WaitUntilPlayable(int settleFrames);
    /// Until the story plays; false when that takes too long.
    bool WaitForTheStory();

    static void RequestLevel(int index);

    /// Steps and draws one frame; while paced, then waits out the rest of a 60th of a second.
    Times Frame();

    bool paced = true;

    /// Reading a pixel waits for all of them.
    void FinishPixels();

    app::Application& app() { return _app; }
    engine::RenderDevice& device() { return _device; }
    [[nodiscard]] SDL_Renderer* renderer() const;
    [[nodiscard]] Steady::duration worstDevice() const { return _worstDevice; }

private:
    engine::TempFolder _data;
    app::Application _app;
    engine::Video _video;
    engine::SdlWindow _window;
    engine::RenderDevice _device;
    Steady::duration _worstDevice{};
};

double Milliseconds(std::chrono::steady_clock::duration duration);

}  // namespace bench
