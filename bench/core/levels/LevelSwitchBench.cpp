// One level switch in the shipped game, as the window runs it: each frame steps the world, sends pictures to the
// device for at most 2 ms and draws. The figure is the worst frame of the switch, from the request until the new
// level takes taps and a moment after, which is how long the main thread is held at once.
//
// Without a graphics card the device is a rasterizer on the processor, which finishes a frame on threads of its own
// after the main thread has moved on. Each frame is finished before the next begins, outside the figure, as a card
// would have finished it by then: otherwise the first change to a texture that the last frame used waits for all of
// that frame's pixels. The longest such wait is shown as `device_ms`.
#include <chrono>
#include <thread>

#include <SDL_render.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "app/Application.h"
#include "core/levels/LevelManager.h"
#include "engine/base/TempFolder.h"
#include "engine/host/Video.h"
#include "engine/render/Compositor.h"
#include "engine/render/RenderDevice.h"
#include "playtest/Game.h"
#include "playtest/Phone.h"
#include "support/Limit.h"

namespace bench {
namespace {

using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

constexpr int ScreenWidth = 540;
constexpr int ScreenHeight = 960;
constexpr auto FrameTime = std::chrono::duration<double>(1.0 / 60);
constexpr auto UploadTimePerFrame = 2ms;
constexpr int FramesAfterReady = 30;
// The level at index 0 hands over to the story when won; the order puts folder 2 at index 1.
constexpr int FirstIndex = 1;
constexpr int FirstFolder = 2;
constexpr int Switches = 8;
constexpr double LimitMilliseconds = 8;
constexpr auto Patience = 30s;

double Milliseconds(Steady::duration duration) { return std::chrono::duration<double, std::milli>(duration).count(); }

/// The game at its first playable level, in a window without a display, paced as the window paces it.
class Game {
public:
    Game()
        : _app(Options(_data), PreparedSettings(_data)),
          _window(_video.OpenWindow("", ScreenWidth, ScreenHeight)),
          _device(*_window, false) {
        _app.world().assets().backlog = _device.textures().uploads();
        _app.Start();
    }

    /// Frames until the level of `index` takes taps, and a few more. Answers the longest, or none after too long.
    std::optional<Steady::duration> SwitchTo(int index) {
        Steady::duration worst{};
        const auto deadline = Steady::now() + Patience;
        int settled = 0;
        while (settled < FramesAfterReady) {
            if (Steady::now() > deadline) {
                return std::nullopt;
            }
            const auto [busy, device] = Frame();
            worst = std::max(worst, busy);
            _worstDevice = std::max(_worstDevice, device);
            const bool ready = playtest::LevelShown() == index + 1 && playtest::IsReadyToPlay();
            settled = ready ? settled + 1 : 0;
        }
        return worst;
    }

    static void RequestLevel(int index) { game::LevelManager::Instance()->GoToLevelNoLoading(index); }

    [[nodiscard]] double worstDeviceMilliseconds() const { return Milliseconds(_worstDevice); }

private:
    static engine::WorldOptions Options(const engine::TempFolder& data) {
        return {.contentFolder = CONTENT_DIR,
                .bakedFolder = BAKED_DIR,
                .dataFolder = data.path(),
                .screenSize = {ScreenWidth, ScreenHeight}};
    }

    /// Progress past the story, the rating and the consent form, and no start-up ad.
    static app::Settings PreparedSettings(const engine::TempFolder& data) {
        playtest::Phone phone({CONTENT_DIR, BAKED_DIR}, data.path());
        playtest::SaveProgressAt(phone, FirstFolder);
        playtest::SkipStartUpAd(phone);
        return phone.settings;
    }

    struct Times {
        Steady::duration busy;    ///< The main thread's.
        Steady::duration device;  ///< Finishing the frame's pixels after that.
    };

    Times Frame() {
        const Steady::time_point start = Steady::now();
        _app.world().Step(FrameTime.count());
        _device.textures().UploadFor(UploadTimePerFrame);
        _device.Draw(_app.world().Get<engine::Compositor>().Compose());
        _device.Present();
        const Steady::time_point drawn = Steady::now();
        FinishPixels();
        const Steady::time_point finished = Steady::now();
        std::this_thread::sleep_until(start + std::chrono::duration_cast<Steady::duration>(FrameTime));
        return {drawn - start, finished - drawn};
    }

    /// Reading a pixel waits for all of them.
    void FinishPixels() {
        engine::Pixel pixel;
        const SDL_Rect corner{0, 0, 1, 1};
        SDL_RenderReadPixels(SDL_GetRenderer(_window.get()), &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof(pixel));
    }

    engine::TempFolder _data;
    app::Application _app;
    engine::Video _video{engine::Video::Driver::Offscreen};
    engine::SdlWindow _window;
    engine::RenderDevice _device;
    Steady::duration _worstDevice{};
};

void LevelSwitch(benchmark::State& state) {
    Game game;
    if (!game.SwitchTo(FirstIndex)) {
        state.SkipWithError("the first level never took taps");
        return;
    }
    double worstOfAll = 0;
    int index = FirstIndex;
    for (auto _ : state) {
        index = index == FirstIndex + Switches ? FirstIndex : index + 1;
        Game::RequestLevel(index);
        const auto worst = game.SwitchTo(index);
        if (!worst) {
            state.SkipWithError(fmt::format("level {} never took taps", index + 1).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*worst).count());
        worstOfAll = std::max(worstOfAll, Milliseconds(*worst));
    }
    state.counters["worst_ms"] = worstOfAll;
    state.counters["device_ms"] = game.worstDeviceMilliseconds();
    state.counters["limit_ms"] = LimitMilliseconds;
}
// Its figure is the worst frame of all the switches, which a mean over repetitions would hide.
BENCHMARK(LevelSwitch)
    ->Name("Level/Switch")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Switches)
    ->Repetitions(1);

const Limit limit("Level/Switch", fmt::format("worst frame <= {} ms", LimitMilliseconds), [](const Results& results) {
    const auto mean = results.Milliseconds("Level/Switch");
    const auto worst = results.Counter("Level/Switch", "worst_ms");
    if (!mean || !worst) {
        return Limit::Verdict{"", std::nullopt};
    }
    return Limit::Verdict{fmt::format("worst frame {:.2f} ms, mean of worsts {:.2f} ms", *worst, *mean),
                          *worst <= LimitMilliseconds};
});

}  // namespace
}  // namespace bench
