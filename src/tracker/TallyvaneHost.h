#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace tracker {

/// Runs the tracker's routines on the persistent object "TallyvaneHost": its flush loop, its single flushes and its
/// delayed work, each inside a wrapper that logs a failure instead of letting it escape. All waits are real time.
class TallyvaneHost : public engine::Component {
public:
    using FlushFunction = std::function<engine::Routine()>;

    /// Starts it inside the safe wrapper.
    void Run(engine::Routine routine);

    /// Calls `action` after `delayMs` of real time.
    void RunDelayed(int delayMs, std::function<void()> action);

    /// Replaces the loop: every `intervalSeconds` (at least 1) it runs one flush to its end.
    void StartFlushLoop(FlushFunction flushFn, int intervalSeconds);
    void StopFlushLoop();

    [[nodiscard]] int flushIntervalSeconds() const { return _flushIntervalSeconds; }

protected:
    void OnAppPause(bool paused) override;
    void OnAppQuit() override;

private:
    engine::Routine FlushLoop(FlushFunction flushFn);
    /// Sees the last flush through, then closes the database after a grace period.
    static engine::Routine Leave(engine::ExitHold hold);
    static bool IsNotFlushing();
    static engine::Routine Delayed(int delayMs, std::function<void()> action);

    engine::RoutineHandle _flushLoop;
    int _flushIntervalSeconds = 10;
};

}  // namespace tracker
