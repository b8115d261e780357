// A change of music in the shipped game while a level is played, as the window runs it with sound: the old range
// fades out, the new one's two clips start and fade in. The figure is the worst frame from the change until the fades
// are over, which is how long the main thread is held at once. Each change goes to the next range, so that the first
// round opens every clip and later rounds open them again from the cache.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/audio/AudioManager.h"
#include "playtest/Game.h"
#include "support/Limit.h"
#include "support/ShippedGame.h"

namespace bench {
namespace {

constexpr int LevelFolder = 2;
constexpr int FramesToSettle = 30;
constexpr int FramesOfChange = 150;  // 2.5 s: past the fade out, the two starts and the fade in.
constexpr int Changes = 8;
constexpr double LimitMilliseconds = 8;

void MusicChange(benchmark::State& state) {
    ShippedGame game(LevelFolder, true);
    if (!game.WaitUntilPlayable(FramesToSettle)) {
        state.SkipWithError("the level never took taps");
        return;
    }
    const int level = playtest::LevelShown() - 1;
    int range = game::AudioManager::Instance()->GetRangeIndexForLevel(level);
    double worstOfAll = 0;
    for (auto _ : state) {
        range = (range + 1) % 4;
        game::AudioManager::Instance()->SwitchBGMToRange(range);
        const auto worst = game.SwitchTo(level, FramesOfChange);
        if (!worst) {
            state.SkipWithError("the level stopped taking taps");
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*worst).count());
        worstOfAll = std::max(worstOfAll, Milliseconds(*worst));
    }
    state.counters["worst_ms"] = worstOfAll;
    state.counters["limit_ms"] = LimitMilliseconds;
}
// Its figure is the worst frame of all the changes, which a mean over repetitions would hide.
BENCHMARK(MusicChange)
    ->Name("Music/Change")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(Changes)
    ->Repetitions(1);

const Limit limit("Music/Change", fmt::format("worst frame <= {} ms", LimitMilliseconds), [](const Results& results) {
    const auto mean = results.Milliseconds("Music/Change");
    const auto worst = results.Counter("Music/Change", "worst_ms");
    if (!mean || !worst) {
        return Limit::Verdict{"", std::nullopt};
    }
    return Limit::Verdict{fmt::format("worst frame {:.2f} ms, mean of worsts {:.2f} ms", *worst, *mean),
                          *worst <= LimitMilliseconds};
});

}  // namespace
}  // namespace bench
