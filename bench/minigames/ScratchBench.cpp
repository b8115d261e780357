// One frame of scrubbing the boot's mud with the brush, in the shipped level, up to but without drawing. The card
// is told never to finish, and the game starts afresh before the mud runs out, so that each frame clears some.
#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "core/data/LevelDataSO.h"
#include "engine/base/TempFolder.h"
#include "engine/render/Camera.h"
#include "engine/scene/Hierarchy.h"
#include "engine/scene/Input.h"
#include "engine/scene/World.h"
#include "minigames/MiniGameController.h"
#include "minigames/MiniGameData.h"
#include "minigames/scratch_card/ScratchCard.h"
#include "support/Limit.h"

namespace bench {
namespace {

constexpr double FrameSeconds = 1.0 / 60;
constexpr double LimitMilliseconds = 1;
constexpr int StrokeFrames = 40;       // Once across the mud.
constexpr int Strokes = 6;             // From the bottom of the mud to the top, and down again.
constexpr double FreshMudShare = 0.7;  // Below it, the game starts again.
constexpr float MudLeft = -3.8F;
constexpr float MudRight = 3.8F;
constexpr float MudBottom = -0.9F;
constexpr float MudTop = 2.0F;

/// The boot's level on its own, with the finger on the brush.
class Boot {
public:
    Boot() {
        engine::Object& eye = engine::CreateObject("Camera");
        eye.tag = "MainCamera";
        _camera = eye.AddComponent<engine::Camera>();
        const auto level = _world.assets().Load<game::LevelDataSO>("levels/015/level.json");
        auto data = std::make_shared<game::MiniGameData>(*level->miniGame);
        data->lvBongDa.completionThreshold = 2;
        _data = data;
        _brushAt = data->lvBongDa.brushPosition;
    }

    void Begin() {
        if (_container) {
            engine::TheInput().Release(Screen(_brushAt));
            _container->Destroy();
            _world.Step(FrameSeconds);
        }
        _container = engine::CreateObject("MiniGameContainer");
        auto& controller =
            engine::CreateObject("MiniGameController", _container.get()).AddComponent<game::MiniGameController>();
        controller.StartMiniGame(_data, *_container);
        _card = engine::FindComponent<game::ScratchCard>();
        _world.Step(FrameSeconds);
        engine::TheInput().Press(Screen(_brushAt));
        _world.Step(FrameSeconds);
        engine::TheInput().Move(Screen(_brushAt + engine::Vec2(0, 0.2F)));
        _world.Step(FrameSeconds);
        _frame = 0;
    }

    /// Back and forth across the mud, a little higher each time.
    void Scrub() {
        const int stroke = (_frame / StrokeFrames) % (2 * Strokes);
        const float along = static_cast<float>(_frame % StrokeFrames) / StrokeFrames;
        const float height = static_cast<float>(stroke < Strokes ? stroke : 2 * Strokes - 1 - stroke) / (Strokes - 1);
        const float x =
            stroke % 2 == 0 ? MudLeft + (MudRight - MudLeft) * along : MudRight - (MudRight - MudLeft) * along;
        engine::TheInput().Move(Screen({x, MudBottom + (MudTop - MudBottom) * height}));
        _world.Step(FrameSeconds);
        ++_frame;
    }

    [[nodiscard]] bool MudRunningOut() const {
        return _card->scratchedCount() > (1 - FreshMudShare) * _card->totalOpaque();
    }
    [[nodiscard]] int cleared() const { return _card->scratchedCount(); }

private:
    [[nodiscard]] engine::Vec2 Screen(engine::Vec2 world) const { return _camera->WorldToScreenPoint(world); }

    engine::TempFolder _folder;
    engine::World _world{{.contentFolder = CONTENT_DIR, .bakedFolder = BAKED_DIR, .dataFolder = _folder.path()}};
    engine::Ref<engine::Camera> _camera;
    std::shared_ptr<const game::MiniGameData> _data;
    engine::Vec2 _brushAt{0};
    engine::Ref<engine::Object> _container;
    engine::Ref<game::ScratchCard> _card;
    int _frame = 0;
};

void Scratch(benchmark::State& state) {
    Boot boot;
    boot.Begin();
    std::int64_t clearing = 0;
    for (auto _ : state) {
        if (boot.MudRunningOut()) {
            state.PauseTiming();
            boot.Begin();
            state.ResumeTiming();
        }
        const int before = boot.cleared();
        boot.Scrub();
        clearing += boot.cleared() > before ? 1 : 0;
    }
    state.counters["clearing"] = benchmark::Counter(static_cast<double>(clearing), benchmark::Counter::kAvgIterations);
    state.counters["limit_ms"] = LimitMilliseconds;
}
BENCHMARK(Scratch)->Name("Scratch/Frame")->Unit(benchmark::kMillisecond)->UseRealTime();

const Limit limit("Scratch/Frame", fmt::format("<= {} ms", LimitMilliseconds),
                  [](const Results& results) -> Limit::Verdict {
                      const auto ms = results.Milliseconds("Scratch/Frame");
                      const auto clearing = results.Counter("Scratch/Frame", "clearing");
                      if (!ms || !clearing) {
                          return {"", std::nullopt};
                      }
                      return {fmt::format("{:.4f} ms, clearing in {:.0f}% of frames", *ms, 100 * *clearing),
                              *ms <= LimitMilliseconds};
                  });

}  // namespace
}  // namespace bench
