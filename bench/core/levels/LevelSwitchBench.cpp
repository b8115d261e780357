// One level switch in the shipped game, as the window runs it. The figure is the worst frame of the switch, from the
// request until the new level takes taps and a moment after, which is how long the main thread is held at once. The
// longest wait for the device to finish a frame's pixels, outside the figure, is shown as `device_ms`.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "support/Limit.h"
#include "support/ShippedGame.h"

namespace bench {
namespace {

constexpr int FramesAfterReady = 30;
// The level at index 0 hands over to the story when won; the order puts folder 2 at index 1.
constexpr int FirstIndex = 1;
constexpr int FirstFolder = 2;
constexpr int Switches = 8;
constexpr double LimitMilliseconds = 8;

void LevelSwitch(benchmark::State& state) {
    ShippedGame game(FirstFolder, false);
    if (!game.SwitchTo(FirstIndex, FramesAfterReady)) {
        state.SkipWithError("the first level never took taps");
        return;
    }
    double worstOfAll = 0;
    int index = FirstIndex;
    for (auto _ : state) {
        index = index == FirstIndex + Switches ? FirstIndex : index + 1;
        ShippedGame::RequestLevel(index);
        const auto worst = game.SwitchTo(index, FramesAfterReady);
        if (!worst) {
            state.SkipWithError(fmt::format("level {} never took taps", index + 1).c_str());
            return;
        }
        state.SetIterationTime(std::chrono::duration<double>(*worst).count());
        worstOfAll = std::max(worstOfAll, Milliseconds(*worst));
    }
    state.counters["worst_ms"] = worstOfAll;
    state.counters["device_ms"] = Milliseconds(game.worstDevice());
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
