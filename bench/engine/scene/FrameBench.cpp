// One frame of a busy scene, up to but without drawing.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "engine/base/TempFolder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "support/Allocations.h"
#include "support/Limit.h"

namespace bench {
namespace {

constexpr int Objects = 500;
constexpr int Tweens = 100;
constexpr int Routines = 100;
constexpr double FrameSeconds = 1.0 / 60;
constexpr double LimitMilliseconds = 0.25;

/// Something that every object does each frame: it sways a little.
class Sway : public engine::Component {
protected:
    void OnUpdate() override {
        _phase += 0.05F;
        transform().SetLocalRotation(std::sin(_phase));
    }

private:
    float _phase = 0;
};

/// Wakes every few frames, as routines that wait for a moment do, and goes back to waiting.
engine::Routine Breathe(double seconds) {
    while (true) {
        co_await engine::Seconds(seconds);
    }
}

void FrameUpdate(benchmark::State& state) {
    const engine::TempFolder folder;
    using namespace std::chrono_literals;
    engine::World world({.contentFolder = folder.path(),
                         .bakedFolder = folder.path(),
                         .dataFolder = folder.path(),
                         .simulatedStart = std::chrono::sys_days(2026y / 3 / 10) + 12h});
    for (int i = 0; i < Objects; ++i) {
        engine::Object& object = engine::CreateObject(fmt::format("Object {}", i));
        object.transform().SetPosition(engine::Vec2(i % 20, i / 20));
        auto& sway = object.AddComponent<Sway>();
        if (i < Tweens) {
            engine::tween::MoveY(object.transform(), 1, 0.5F + 0.01F * static_cast<float>(i))
                .Loops(engine::tween::Forever, engine::tween::LoopType::Yoyo);
        }
        if (i < Routines) {
            sway.StartRoutine(Breathe(0.05 + 0.001 * i));
        }
    }
    // Past the first frames, whose callbacks and first growth of the lists are no part of a usual frame.
    for (int i = 0; i < 120; ++i) {
        world.Step(FrameSeconds);
    }

    const std::uint64_t before = AllocationsSoFar();
    for (auto _ : state) {
        world.Step(FrameSeconds);
    }
    const auto allocations = static_cast<double>(AllocationsSoFar() - before);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    state.counters["limit_ms"] = LimitMilliseconds;
}
BENCHMARK(FrameUpdate)->Name("Frame/Update")->Unit(benchmark::kMillisecond)->UseRealTime();

const Limit limit("Frame/Update", fmt::format("<= {} ms and 0 allocations", LimitMilliseconds),
                  [](const Results& results) -> Limit::Verdict {
                      const auto ms = results.Milliseconds("Frame/Update");
                      const auto allocations = results.Counter("Frame/Update", "allocations");
                      if (!ms || !allocations) {
                          return {"", std::nullopt};
                      }
                      return {fmt::format("{:.4f} ms, {:.2f} allocations", *ms, *allocations),
                              *ms <= LimitMilliseconds && *allocations == 0};
                  });

}  // namespace
}  // namespace bench
