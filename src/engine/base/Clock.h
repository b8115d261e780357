#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

using WallTime = std::chrono::system_clock::time_point;

/// The world's times, in seconds. Game time follows `timeScale` and stands still in the background; real time never
/// stops. Only `World::Step` moves them.
class Clock {
public:
    static constexpr float FixedDeltaTime = 0.02F;
    static constexpr float MaxDeltaTime = 1.0F / 3;

    /// With `simulatedStart` the wall clock starts there and follows real time; without, it is the machine's.
    explicit Clock(std::optional<WallTime> simulatedStart) : _simulatedStart(simulatedStart) {}

    [[nodiscard]] float deltaTime() const { return _deltaTime; }
    [[nodiscard]] float unscaledDeltaTime() const { return _unscaledDeltaTime; }
    [[nodiscard]] double time() const { return _time; }
    [[nodiscard]] std::int64_t frameCount() const { return _frameCount; }

    /// `realTime` and `Now` may be read from any thread.
    [[nodiscard]] double realTime() const { return _realTime; }
    [[nodiscard]] WallTime Now() const;

    float timeScale = 1;

private:
    friend class World;

    void PassRealTime(double seconds) { _realTime = _realTime + seconds; }
    void BeginFrame(double seconds);
    bool TakeFixedStep();

    std::optional<WallTime> _simulatedStart;
    std::atomic<double> _realTime = 0;
    double _time = 0;
    double _fixedTime = 0;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    std::int64_t _frameCount = 0;
};

/// Sums of frame times carry rounding, which must not cost a wait one frame more.
constexpr bool HasReached(double now, double due) { return now + 1e-6 >= due; }

}  // namespace engine
