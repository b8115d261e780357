// Drawing the shipped game by its changes at 540x960, beside drawing the same frame whole, the two in turn frame by
// frame so that a busy machine slows both alike. Each counts from the composing of the frame's picture to its pixels
// finished and presented; a frame in which nothing changed is neither drawn nor presented.
//
// Redraw/Idle: level 3 once it is built, where nothing moves. Its limit is a tenth of the whole frame.
// Redraw/Pulse: level 3 half a minute on, when the hint button pulses; only the frames in which it changed count.
// Redraw/Birds: level 31, whose birds never rest; again only the frames that changed.
// Redraw/Next: the between-level screen after level 3, waiting for Next while its plant sways.
// Redraw/Story: the story's first scene while it waits for the knock, its hand pointing at the knocker.
//
// Each is drawn through the device's own picture in a window of no display, and, named .../InWindow, straight in the
// buffer of a window on the display that DISPLAY names, of which only the changed areas are presented; those need a
// display whose window system can present part of a window (under Xvfb with Mesa it can).
#include <cstdlib>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/events/GameEventBus.h"
#include "engine/render/Compositor.h"
#include "support/Limit.h"
#include "support/ShippedGame.h"

namespace bench {
namespace {

using Steady = ShippedGame::Steady;

constexpr int FramesToSettle = 60;
constexpr double FrameSeconds = 1.0 / 60;
constexpr int FramesUntilThePulse = 31 * 60;  // The hint button calls after 30 s without a touch.
constexpr int FramesUntilNext = 8 * 60;       // The plant grows its bud, and the Next button comes.
constexpr int FramesIntoTheStory = 12 * 60;   // The girl has knocked, and the hand points at the knocker.
constexpr int MostFramesAtRest = 600;         // Between its bursts, the button rests for 2 s.
constexpr int FramesMeasured = 200;
constexpr double IdleShare = 0.1;

template <typename Draw>
Steady::duration Timed(const Draw& draw) {
    const Steady::time_point start = Steady::now();
    draw();
    return Steady::now() - start;
}

/// What is drawn, from when on.
struct Scene {
    int folder;  ///< Or `ShippedGame::TheStory`.
    int waitFrames;
    bool won = false;  ///< The level is won first, and the between-level screen is drawn.
};

/// Until the scene is on screen; false when it never came.
bool Reach(benchmark::State& state, ShippedGame& game, const Scene& scene) {
    if (scene.folder == ShippedGame::TheStory) {
        if (!game.WaitForTheStory()) {
            state.SkipWithError("the story never played");
            return false;
        }
    } else if (!game.WaitUntilPlayable(FramesToSettle)) {
        state.SkipWithError("the level never took taps");
        return false;
    }
    if (scene.won) {
        // As the code's check does once the code is right.
        game::GameEventBus::FireLevelCompleted();
    }
    // Drawn as in play, so that what comes on screen meanwhile is sent to the device as it would be.
    game.paced = false;
    for (int frame = 0; frame < scene.waitFrames; ++frame) {
        game.Frame();
    }
    return true;
}

/// `waitFrames` frames on from the scene's start, frames are measured; with `onlyChanged`, a frame in which nothing
/// changed is stepped over and not counted.
void Redraw(benchmark::State& state, Scene scene, ShippedGame::Screen screen, bool onlyChanged) {
    if (screen == ShippedGame::Screen::OnDisplay && std::getenv("DISPLAY") == nullptr) {
        state.SkipWithError("no display: DISPLAY is not set");
        return;
    }
    ShippedGame game(scene.folder, false, screen);
    engine::RenderDevice& device = game.device();
    if (device.drawsInWindow() != (screen == ShippedGame::Screen::OnDisplay)) {
        state.SkipWithError("the display's window system cannot present part of a window");
        return;
    }
    if (!Reach(state, game, scene)) {
        return;
    }
    engine::World& world = game.app().world();
    auto& compositor = world.Get<engine::Compositor>();
    const auto drawChanges = [&] {
        const bool drawn = device.DrawChanges(compositor.Compose());
        if (drawn) {
            game.FinishPixels();
            device.Present();
        }
        return drawn;
    };
    const auto drawWhole = [&] {
        device.Draw(compositor.Compose());
        game.FinishPixels();
        device.Present();
    };
    // The first goes straight to the window, the second makes the picture.
    drawChanges();
    drawChanges();

    const auto shareChanged = [&] {
        const engine::ChangedAreas& changes = device.changes();
        if (changes.whole()) {
            return 1.0;
        }
        double pixels = 0;
        for (const engine::PixelRect& area : changes.areas()) {
            pixels += static_cast<double>(area.width) * area.height;
        }
        return pixels / (ShippedGame::ScreenWidth * ShippedGame::ScreenHeight);
    };

    Steady::duration whole{};
    double changedShare = 0;
    std::int64_t drawn = 0;
    std::int64_t stepped = 0;
    for (auto _ : state) {
        Steady::duration changes{};
        bool changed = false;
        for (int rest = 0; rest < MostFramesAtRest && (!changed || !onlyChanged); ++rest) {
            world.Step(FrameSeconds);
            ++stepped;
            changes = Timed([&] { changed = drawChanges(); });
            if (!onlyChanged) {
                break;
            }
        }
        drawn += changed ? 1 : 0;
        changedShare += changed ? shareChanged() : 0;
        whole += Timed(drawWhole);
        state.SetIterationTime(std::chrono::duration<double>(changes).count());
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["whole_ms"] = Milliseconds(whole) / iterations;
    state.counters["drawn"] = static_cast<double>(drawn) / iterations;
    state.counters["share_drawn"] = drawn > 0 ? changedShare / static_cast<double>(drawn) : 0;
    state.counters["frames_stepped"] = static_cast<double>(stepped);
}

void Register(const char* name, Scene scene, bool onlyChanged) {
    for (const ShippedGame::Screen screen : {ShippedGame::Screen::Offscreen, ShippedGame::Screen::OnDisplay}) {
        const std::string fullName =
            fmt::format("Redraw/{}{}", name, screen == ShippedGame::Screen::OnDisplay ? "/InWindow" : "");
        benchmark::RegisterBenchmark(fullName.c_str(), Redraw, scene, screen, onlyChanged)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(FramesMeasured);
    }
}

[[maybe_unused]] const bool registered = [] {
    Register("Idle", {3, 0}, false);
    Register("Pulse", {3, FramesUntilThePulse}, true);
    Register("Birds", {31, 0}, true);
    Register("Next", {3, FramesUntilNext, true}, true);
    Register("Story", {ShippedGame::TheStory, FramesIntoTheStory}, true);
    return true;
}();

const Limit idleLimit("Redraw/Idle", fmt::format("<= {} x a whole frame", IdleShare), [](const Results& results) {
    const auto idle = results.Milliseconds("Redraw/Idle");
    const auto whole = results.Counter("Redraw/Idle", "whole_ms");
    if (!idle || !whole) {
        return Limit::Verdict{"", std::nullopt};
    }
    return Limit::Verdict{fmt::format("{:.3f} ms, a whole frame {:.3f} ms: {:.3f} x", *idle, *whole, *idle / *whole),
                          *idle <= IdleShare * *whole};
});

}  // namespace
}  // namespace bench
