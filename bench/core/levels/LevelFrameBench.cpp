// The busiest levels of the shipped game, idle at 540x960 once they take taps.
//
// Frame/Level: one frame before drawing, timed on its own. Its figure is the 99th percentile of the frames, and what
// the frame and its drawing allocate. Each level is measured, and the limit holds for the slowest of them.
//
// Draw/Level: drawing that level's picture through the renderer, against a bare SDL loop that sends the same
// triangles with the same textures in the same runs. The two take turns, frame by frame, so that a busy machine slows
// both alike.
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <SDL_render.h>
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Compositor.h"
#include "engine/scene/Hierarchy.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "engine/ui/UiSkeleton.h"
#include "support/Allocations.h"
#include "support/Limit.h"
#include "support/ShippedGame.h"

namespace bench {
namespace {

using Steady = ShippedGame::Steady;

constexpr int FramesToDraw = 60;
// Ten seconds, in which the ads that the game starts with have loaded: the frames after are those of a player who
// looks at the scene.
constexpr int FramesToIdle = 600;
// Also the iteration count of Frame/Level and the space reserved for its samples. With 600 samples
// the 99th percentile is the 594th smallest, so the six slowest frames may exceed the figure
// without changing it.
constexpr int FramesMeasured = 600;  // Ten seconds of play.
constexpr int DrawFramesMeasured = 200;
constexpr double FrameLimitMilliseconds = 0.5;
constexpr double DrawLimitRatio = 1.25;
constexpr double Percentile = 0.99;

// The candidates for the heaviest level, by their folders: those with the most objects, skeletons and particles.
constexpr std::array HeavyLevels{31, 30, 14, 11};

double PercentileOf(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    const auto rank = static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size())));
    return samples[std::clamp<std::size_t>(rank, 1, samples.size()) - 1];
}

/// What makes a level heavy.
void CountWhatIsLive(benchmark::State& state) {
    std::size_t particles = 0;
    for (const engine::ParticleEmitter* emitter : engine::FindComponents<engine::ParticleEmitter>()) {
        particles += emitter->particles().size();
    }
    // These counters are read once, after the measured frames, so they describe the scene as it
    // stands at the end of the run and not its average.
    state.counters["components"] = static_cast<double>(engine::CurrentWorld().hierarchy().created().size());
    state.counters["skeletons"] = static_cast<double>(engine::FindComponents<engine::WorldSkeleton>().size() +
                                                      engine::FindComponents<engine::UiSkeleton>().size());
    state.counters["particles"] = static_cast<double>(particles);
}

// Only the step goes into the frame's time. Composing, drawing and presenting follow in each
// iteration, untimed, but their allocations are counted apart from the step's. A level that never
// gets ready leaves without counters, and the limit below then passes over it.
void FrameLevel(benchmark::State& state) {
    ShippedGame game(static_cast<int>(state.range(0)), false);
    if (!game.WaitUntilPlayable(FramesToIdle)) {
        state.SkipWithError("the level never took taps");
        return;
    }
    engine::World& world = game.app().world();
    auto& compositor = world.Get<engine::Compositor>();
    std::vector<double> samples;
    samples.reserve(FramesMeasured);
    std::uint64_t stepAllocations = 0;
    std::uint64_t drawAllocations = 0;
    for (auto _ : state) {
        const std::uint64_t before = AllocationsSoFar();
        const Steady::time_point start = Steady::now();
        // A fixed step, so the game's own time advances alike on a fast and a slow machine, and
        // 600 iterations are the same ten seconds on both.
        world.Step(1.0 / 60);
        const Steady::duration busy = Steady::now() - start;
        // One reading ends the step's count and begins the drawing's, so no allocation between the
        // two is lost or counted twice.
        const std::uint64_t stepped = AllocationsSoFar();
        game.device().Draw(compositor.Compose());
        game.device().Present();
        drawAllocations += AllocationsSoFar() - stepped;
        stepAllocations += stepped - before;
        // Waiting for the device comes after both allocation readings and outside the timed span,
        // so it touches neither figure.
        game.FinishPixels();
        state.SetIterationTime(std::chrono::duration<double>(busy).count());
        samples.push_back(Milliseconds(busy));
    }
    const auto frames = static_cast<double>(samples.size());
    state.counters["p99_ms"] = PercentileOf(samples, Percentile);
    // An average per frame, kept as a fraction: a single allocation in 600 frames gives about
    // 0.0017, not 0.
    state.counters["allocations"] = static_cast<double>(stepAllocations) / frames;
    state.counters["draw_allocations"] = static_cast<double>(drawAllocations) / frames;
    CountWhatIsLive(state);
}

// Rebuilds a picture that the cache holds in bands as one texture. The original must still be
// alive, as its weak pointer is dereferenced at once, and there must be at least one band. The
// blend mode is taken from the first band and scaling is linear, so that the bare loop does
// comparable work for each pixel. SDL copies the pixels during the update, so the upload may go
// when the function returns.
engine::TextureCache::DeviceTexture WholeTexture(SDL_Renderer* renderer, const engine::TextureCache::Copy& copy) {
    const engine::Upload upload = engine::Upload::Of(*copy.original.lock());
    const engine::Image& pixels = upload.pixels;
    engine::TextureCache::DeviceTexture whole(
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, pixels.width(), pixels.height()));
    SDL_UpdateTexture(whole.get(), nullptr, &pixels.at(0, 0), pixels.width() * static_cast<int>(sizeof(engine::Pixel)));
    SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(copy.bands.front().texture.get(), &blend);
    SDL_SetTextureBlendMode(whole.get(), blend);
    SDL_SetTextureScaleMode(whole.get(), SDL_ScaleModeLinear);
    return whole;
}

// The world is not stepped once the level is playable, so the runs copied here before the loop
// stay the picture that the game composes anew in each iteration. Stepping it inside the loop
// would make the two sides draw different things.
void DrawLevel(benchmark::State& state) {
    ShippedGame game(static_cast<int>(state.range(0)), false);
    if (!game.WaitUntilPlayable(FramesToDraw)) {
        state.SkipWithError("the level never took taps");
        return;
    }
    auto& compositor = game.app().world().Get<engine::Compositor>();
    engine::RenderDevice& device = game.device();
    SDL_Renderer* renderer = game.renderer();

    // The same picture as bare runs: one texture, its vertices turned to SDL's, the screen's rows from the top.
    struct Run {
        SDL_Texture* texture;
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
    };
    std::vector<Run> runs;
    // Owns the textures that some runs only point to, so it has to last until the final bare draw.
    // Growing the vector moves the owners but not the textures, and the pointers stay good. Being
    // declared after the game, it is destroyed before the game's renderer.
    std::vector<engine::TextureCache::DeviceTexture> wholes;
    const engine::DrawList& list = compositor.Compose();
    const float height = list.screen().max.y;
    for (const engine::DrawList::Batch& batch : list.batches()) {
        Run& run = runs.emplace_back(Run{nullptr, {}, {}});
        if (batch.texture != nullptr) {
            const engine::TextureCache::Copy& copy = device.textures().Get(*batch.texture);
            // The game keeps a large picture in bands; the bare loop draws it whole.
            run.texture = copy.bands.size() == 1 ? copy.bands.front().texture.get()
                                                 : wholes.emplace_back(WholeTexture(renderer, copy)).get();
        }
        for (const auto& [position, uv, color] : list.vertices().subspan(batch.firstVertex, batch.vertexCount)) {
            // The draw list's y runs upwards and SDL's downwards: on a screen 960 high, y = 900
            // becomes 60. SDL 2 takes texture coordinates from 0 to 1, hence the clamp.
            run.vertices.push_back({{position.x, height - position.y},
                                    {color.r, color.g, color.b, color.a},
                                    {std::clamp(uv.x, 0.0F, 1.0F), std::clamp(uv.y, 0.0F, 1.0F)}});
        }
        // The indices are copied unshifted, so they must count from the batch's own first vertex,
        // which is vertex 0 of the run.
        const auto indices = list.indices().subspan(batch.firstIndex, batch.indexCount);
        run.indices.assign(indices.begin(), indices.end());
    }
    const auto drawBare = [&] {
        // Viewport, clip and draw colour persist in an SDL renderer between draws, so they are set
        // anew before clearing.
        SDL_RenderSetViewport(renderer, nullptr);
        SDL_RenderSetClipRect(renderer, nullptr);
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, SDL_ALPHA_OPAQUE);
        SDL_RenderClear(renderer);
        for (const Run& run : runs) {
            SDL_RenderGeometry(renderer, run.texture, run.vertices.data(), static_cast<int>(run.vertices.size()),
                               run.indices.data(), static_cast<int>(run.indices.size()));
        }
        game.FinishPixels();
        SDL_RenderPresent(renderer);
    };
    // Waits for the pixels and presents in the same order as the bare loop, so both times include
    // the device's work. The game's side also pays for composing, which the bare loop did once
    // beforehand.
    const auto drawGame = [&] {
        device.Draw(compositor.Compose());
        game.FinishPixels();
        device.Present();
    };
    const auto timed = [](const auto& draw) {
        const Steady::time_point start = Steady::now();
        draw();
        return Steady::now() - start;
    };

    // One untimed draw of each, so that first-use costs stay out of the comparison.
    drawBare();
    drawGame();
    Steady::duration bare{};
    for (auto _ : state) {
        // The bare time is summed by hand because an iteration can report only one time, and that
        // one is the game's.
        bare += timed(drawBare);
        state.SetIterationTime(std::chrono::duration<double>(timed(drawGame)).count());
    }
    state.counters["floor_ms"] = Milliseconds(bare) / static_cast<double>(state.iterations());
    state.counters["batches"] = static_cast<double>(runs.size());
    // Three indices make a triangle, so a quad of six counts as two.
    state.counters["triangles"] = static_cast<double>(list.indices().size()) / 3;
}

// The argument's name becomes part of each run's name, as in Frame/Level/folder:31. RunOf builds
// the same text to look the figures up, so the two must change together.
void HeavyLevelArguments(benchmark::internal::Benchmark* benchmark) {
    for (const int folder : HeavyLevels) {
        benchmark->Arg(folder);
    }
    benchmark->ArgName("folder");
}

BENCHMARK(FrameLevel)
    ->Name("Frame/Level")
    ->Apply(HeavyLevelArguments)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(FramesMeasured);
BENCHMARK(DrawLevel)
    ->Name("Draw/Level")
    ->Apply(HeavyLevelArguments)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(DrawFramesMeasured);

/// The name under which a level's figures are kept.
std::string RunOf(std::string_view benchmark, int folder) { return fmt::format("{}/folder:{}", benchmark, folder); }

const Limit frameLimit("Frame/Level", fmt::format("p99 <= {} ms and 0 allocations", FrameLimitMilliseconds),
                       [](const Results& results) {
                           std::optional<int> slowest;
                           double worstP99 = 0;
                           double mostAllocations = 0;
                           for (const int folder : HeavyLevels) {
                               const auto p99 = results.Counter(RunOf("Frame/Level", folder), "p99_ms");
                               const auto step = results.Counter(RunOf("Frame/Level", folder), "allocations");
                               const auto draw = results.Counter(RunOf("Frame/Level", folder), "draw_allocations");
                               // A level without all three figures, such as one that was skipped
                               // or not selected, is left out. The verdict then rests on the
                               // levels that remain, and with none there is no verdict.
                               if (!p99 || !step || !draw) {
                                   continue;
                               }
                               if (!slowest || *p99 > worstP99) {
                                   slowest = folder;
                                   worstP99 = *p99;
                               }
                               // The largest count over all levels, from step or drawing, so it
                               // may belong to another level than the slowest one named in the
                               // text. It is compared unrounded: 0.0017 prints as 0.00 and still
                               // misses the limit.
                               mostAllocations = std::max({mostAllocations, *step, *draw});
                           }
                           if (!slowest) {
                               return Limit::Verdict{"", std::nullopt};
                           }
                           return Limit::Verdict{fmt::format("p99 {:.3f} ms (level {:03}), {:.2f} allocations",
                                                             worstP99, *slowest, mostAllocations),
                                                 worstP99 <= FrameLimitMilliseconds && mostAllocations == 0};
                       });

const Limit drawLimit("Draw/Level", fmt::format("<= {} x bare SDL", DrawLimitRatio), [](const Results& results) {
    std::optional<int> worst;
    double worstRatio = 0;
    for (const int folder : HeavyLevels) {
        const auto game = results.Milliseconds(RunOf("Draw/Level", folder));
        const auto floor = results.Counter(RunOf("Draw/Level", folder), "floor_ms");
        if (!game || !floor) {
            continue;
        }
        // The worst level is the one with the highest ratio, not the longest time: 1.3 ms against
        // a floor of 1.0 ms (1.3 x) ranks above 3.0 ms against 2.5 ms (1.2 x), and only the first
        // exceeds 1.25.
        if (!worst || *game / *floor > worstRatio) {
            worst = folder;
            worstRatio = *game / *floor;
        }
    }
    if (!worst) {
        return Limit::Verdict{"", std::nullopt};
    }
    return Limit::Verdict{fmt::format("{:.2f} x (level {:03})", worstRatio, *worst), worstRatio <= DrawLimitRatio};
});

}  // namespace
}  // namespace bench
