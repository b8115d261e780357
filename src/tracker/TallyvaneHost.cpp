#include "tracker/TallyvaneHost.h"

#include "engine/base/Log.h"
#include "engine/scene/World.h"
#include "tracker/SessionUtil.h"
#include "tracker/TallyvaneTracker.h"
#include "tracker/TallyvaneTrackerInternal.h"

namespace tracker {
namespace {

using engine::Log;

constexpr double DisposeGraceSeconds = 0.25;

void WarnCoroutineError(const std::exception& failure) {
    Log::Warning("[Tallyvane] Coroutine error (non-fatal): {}", failure.what());
}

void WarnFlushLoopError(const std::exception& failure) {
    Log::Warning("[Tallyvane] Flush loop error (non-fatal): {}", failure.what());
}

void SavePrefsAndFlush() {
    try {
        SessionUtil::FlushPrefs();
    } catch (const std::exception&) {
        // The flush still goes.
    }
    try {
        TallyvaneTracker::FlushNow();
    } catch (const std::exception&) {
        // The next loop flush catches up.
    }
}

}  // namespace

void TallyvaneHost::Run(engine::Routine routine) {
    try {
        StartRoutine(TallyvaneTracker::RunCoroutineSafely(std::move(routine), &WarnCoroutineError));
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Coroutine start error: {}", failure.what());
    }
}

engine::Routine TallyvaneHost::Delayed(int delayMs, std::function<void()> action) {
    if (delayMs > 0) {
        co_await engine::RealSeconds(delayMs / 1000.0);
    }
    try {
        action();
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Delayed action error: {}", failure.what());
    }
}

void TallyvaneHost::RunDelayed(int delayMs, std::function<void()> action) { Run(Delayed(delayMs, std::move(action))); }

engine::Routine TallyvaneHost::FlushLoop(FlushFunction flushFn) {
    while (true) {
        co_await engine::RealSeconds(_flushIntervalSeconds);
        if (!TallyvaneTracker::IsStarted()) {
            continue;
        }
        std::optional<engine::Routine> flush;
        try {
            flush.emplace(flushFn());
        } catch (const std::exception& failure) {
            WarnFlushLoopError(failure);
            continue;
        }
        engine::Routine safe = TallyvaneTracker::RunCoroutineSafely(std::move(*flush), &WarnFlushLoopError);
        co_await std::move(safe);
    }
}

void TallyvaneHost::StartFlushLoop(FlushFunction flushFn, int intervalSeconds) {
    _flushIntervalSeconds = intervalSeconds < 2 ? 1 : intervalSeconds;
    StopFlushLoop();
    _flushLoop = StartRoutine(FlushLoop(std::move(flushFn)));
}

void TallyvaneHost::StopFlushLoop() { _flushLoop.Stop(); }

void TallyvaneHost::OnAppPause(bool paused) {
    if (paused) {
        TallyvaneTracker::CatchUpWithTheLeave();
        SavePrefsAndFlush();
    }
}

void TallyvaneHost::OnAppQuit() {
    SavePrefsAndFlush();
    Run(Leave(engine::ExitHold(*this)));
}

bool TallyvaneHost::IsNotFlushing() {
    TallyvaneTracker::Tracker* tracker = TallyvaneTracker::Instance();
    return tracker == nullptr || !tracker->flusher().IsFlushing();
}

// The world's exit waits for this, up to its patience; a push that gets no answer has its own time-out too.
engine::Routine TallyvaneHost::Leave(engine::ExitHold /*hold*/) {
    // Every component hears of the quit before the last flush is looked at: the automatic events record the quit
    // itself, and may hear of it after this host.
    co_await engine::NextFrame();
    // A flush that was under way when the quit came took the quit's place; the second sends what was recorded
    // meanwhile, and is over at once when nothing was.
    co_await engine::Until(&TallyvaneHost::IsNotFlushing);
    TallyvaneTracker::FlushNow();
    co_await engine::Until(&TallyvaneHost::IsNotFlushing);
    co_await engine::RealSeconds(DisposeGraceSeconds);
    TallyvaneTracker::DisposeInternal();
}

}  // namespace tracker
