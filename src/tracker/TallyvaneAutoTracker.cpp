/*
 * Turns launch, focus, pause, quit, crash and logged exceptions into tracker events and session
 * starts and ends. Pause and focus messages meet in one gain and one loss handler, where
 * _isAppInFocus lets just the first of a pair through. Quit and crash share _isQuittingOrCrashed,
 * so whichever comes first writes the closing events and the other does nothing. first_open runs
 * on its own path: its progress lives in preference keys that outlast a run, with a per-world
 * state that spaces out repeats within a run.
 */
#include "tracker/TallyvaneAutoTracker.h"

#include <cstdlib>
#include <exception>

#include "engine/assets/Preferences.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "tracker/AppInfoUtil.h"
#include "tracker/SessionUtil.h"
#include "tracker/TallyvaneTracker.h"
#include "tracker/TrackerCommon.h"

namespace tracker {
namespace {

using engine::Log;

// Remembers which first_open time was last accepted into the queue in this world and when. Both
// values change together under the lock; -1 and 0 mean that nothing was queued.
struct FirstOpenState {
    Lock firstOpenReplayLock;
    std::int64_t inRunFirstOpenCandidateTs = -1;
    std::int64_t inRunFirstOpenQueuedAtMs = 0;

    // Ends the cooldown: a queue time of 0 fails the ">= 1" test in QueueFirstOpen, so the next
    // call may record at once.
    void ForgetInRunCandidate() {
        const Guard guard(firstOpenReplayLock);
        inRunFirstOpenCandidateTs = -1;
        inRunFirstOpenQueuedAtMs = 0;
    }
};

FirstOpenState& FirstOpen() { return engine::PerWorld<FirstOpenState>(); }

constexpr std::string_view ReasonName(AppFocusEndReason reason) {
    switch (reason) {
        case AppFocusEndReason::None: return "None";
        case AppFocusEndReason::AppLostFocus: return "AppLostFocus";
        case AppFocusEndReason::AppQuitting: return "AppQuitting";
        case AppFocusEndReason::Crash: return "Crash";
        case AppFocusEndReason::Unknown: return "Unknown";
    }
    return "Unknown";
}

// Swallows what derives from std::exception; anything else still reaches the caller.
template <class Step>
void Ignoring(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // The next flush or save catches up.
    }
}

// Each step has its own guard, so a failed save of the preferences does not keep the queued events
// from being flushed.
void FlushPrefsAndFlush() {
    Ignoring([] { SessionUtil::FlushPrefs(); });
    Ignoring([] { TallyvaneTracker::FlushNow(); });
}

// What the process did on an uncaught exception before the tracker was started; it still does that afterwards.
std::terminate_handler previousTerminate = nullptr;
// The instance that ReportThenTerminate reports to. Null makes the handler skip the report and go
// straight to the previous handler.
TallyvaneAutoTracker* terminateReporter = nullptr;

void ReportThenTerminate() {
    if (terminateReporter != nullptr) {
        std::string message = "unknown exception";
        try {
            // The pointer is null when terminate was called with no exception in flight, for
            // example by destroying a joinable thread; the message then stays "unknown exception".
            if (const std::exception_ptr fault = std::current_exception()) {
                std::rethrow_exception(fault);
            }
        } catch (const std::exception& fault) {
            message = fault.what();
        } catch (...) {
            message = "non-standard exception";
        }
        terminateReporter->OnUnhandledException(message);
    }
    if (previousTerminate != nullptr) {
        previousTerminate();
    }
    // A terminate handler must not return, so this covers both a missing previous handler and one
    // that came back.
    std::abort();
}

}  // namespace

TallyvaneAutoTracker::~TallyvaneAutoTracker() { UnregisterHandlers(); }

void TallyvaneAutoTracker::UnregisterHandlers() {
    // Runs from OnDestroyed and again from the destructor. The check makes the second call
    // harmless and keeps an instance that is no longer the reporter from replacing the handler.
    if (_handlersRegistered && terminateReporter == this) {
        std::set_terminate(previousTerminate);
        terminateReporter = nullptr;
    }
    _handlersRegistered = false;
}

void TallyvaneAutoTracker::Initialize() {
    try {
        const std::int64_t now = NowMillis();
        if (Store().GetInt(FirstOpenSentKey) == 0) {
            Ignoring([now] { AppInfoUtil::RememberFirstOpenTimestamp(now); });
        }
        try {
            // The session state outlives the process, so a run that never ended its session leaves
            // it active here. It is closed as "launch" before the new one begins.
            if (SessionUtil::HasActiveSession()) {
                SessionUtil::EndCurrentSession("launch");
            }
            SessionUtil::StartSession(now);
        } catch (const std::exception& failure) {
            Log::Error("InitializeSession failed: {}", failure.what());
        }
        // The member starts as true, so a launch out of focus must set it to false; otherwise
        // OnAppGainedFocus would take the first real gain for a repeat and drop it.
        _isAppInFocus = engine::CurrentWorld().focused();
        if (_isAppInFocus) {
            RecordFocusStart();
        }
        QueueFirstOpen(now);
        object().KeepAcrossScenes();
        try {
            if (!_handlersRegistered) {
                previousTerminate = std::set_terminate(&ReportThenTerminate);
                terminateReporter = this;
                _handlersRegistered = true;
            }
        } catch (const std::exception& failure) {
            Log::Error("RegisterEventHandlers failed: {}", failure.what());
        }
        Log::Info("TallyvaneAutoTracker: Initialized app focus tracking and session management");
    } catch (const std::exception& failure) {
        Log::Error("TallyvaneAutoTracker Initialize failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::OnAppPause(bool paused) {
    // Noted before the handling, so that the catch-up methods do not deliver the same change again
    // even if the handling fails.
    _heardPaused = paused;
    try {
        paused ? OnAppLostFocus() : OnAppGainedFocus();
    } catch (const std::exception& failure) {
        Log::Error("OnApplicationPause failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::OnAppFocus(bool focused) {
    _heardUnfocused = !focused;
    try {
        focused ? OnAppGainedFocus() : OnAppLostFocus();
    } catch (const std::exception& failure) {
        Log::Error("OnApplicationFocus failed: {}", failure.what());
    }
}

// Passes through the normal handlers, which also update the heard flags. If _heardPaused is true
// while the world is no longer paused, OnAppPause(false) records the return now; the engine's own
// message later finds _isAppInFocus true and adds nothing.
void TallyvaneAutoTracker::CatchUpWithTheReturn() {
    const engine::World& world = engine::CurrentWorld();
    if (_heardPaused && !world.paused()) {
        OnAppPause(false);
    }
    if (_heardUnfocused && world.focused()) {
        OnAppFocus(true);
    }
}

// Mirrors the return: when both pause and loss of focus are unheard, both are delivered, but the
// second finds _isAppInFocus false, so one app_focus_end results.
void TallyvaneAutoTracker::CatchUpWithTheLeave() {
    const engine::World& world = engine::CurrentWorld();
    if (!_heardPaused && world.paused()) {
        OnAppPause(true);
    }
    if (!_heardUnfocused && !world.focused()) {
        OnAppFocus(false);
    }
}

void TallyvaneAutoTracker::OnAppLostFocus() {
    try {
        // A quit passes through a loss of focus and a pause; what it ends, it records itself, as a quit.
        if (_isQuittingOrCrashed || !_isAppInFocus || engine::CurrentWorld().leaving()) {
            return;
        }
        _isAppInFocus = false;
        RecordFocusEnd(AppFocusEndReason::AppLostFocus);
        FlushPrefsAndFlush();
    } catch (const std::exception& failure) {
        Log::Error("OnAppLostFocus failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::OnAppGainedFocus() {
    try {
        if (_isQuittingOrCrashed || _isAppInFocus) {
            return;
        }
        _isAppInFocus = true;
        // The session is settled first, so app_focus_start is recorded after any restart and not
        // between the old session's end and the new one's start.
        CheckAndRestartSessionIfNeeded();
        RecordFocusStart();
    } catch (const std::exception& failure) {
        Log::Error("OnAppGainedFocus failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::CheckAndRestartSessionIfNeeded() {
    try {
        if (!SessionUtil::HasActiveSession()) {
            SessionUtil::StartSession(NowMillis());
        } else if (SessionUtil::IsSessionExpired(NowMillis())) {
            SessionUtil::EndCurrentSession("expired");
            SessionUtil::StartSession(NowMillis());
        }
    } catch (const std::exception& failure) {
        Log::Error("CheckAndRestartSessionIfNeeded failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::RecordFocusStart() {
    try {
        bool durable = false;
        TallyvaneTracker::AutoRecord("app_focus_start", NowMillis(), Value::object(), durable);
    } catch (const std::exception& failure) {
        Log::Warning("Failed to send app_focus_start event: {}", failure.what());
    }
}

void TallyvaneAutoTracker::RecordFocusEnd(AppFocusEndReason reason) {
    try {
        bool durable = false;
        TallyvaneTracker::AutoRecord("app_focus_end", NowMillis(), Value{{"app_focus_end_reason", ReasonName(reason)}},
                                     durable);
    } catch (const std::exception& failure) {
        Log::Warning("Failed to send app_focus_end event: {}", failure.what());
    }
}

void TallyvaneAutoTracker::OnAppQuit() {
    try {
        // The exchange reads and sets the flag in one step, so a quit and a crash on different
        // threads cannot both get past it.
        if (_isQuittingOrCrashed.exchange(true)) {
            return;
        }
        // An app that quits from the background already recorded its focus end as AppLostFocus, so
        // no second one is made.
        if (_isAppInFocus.exchange(false)) {
            RecordFocusEnd(AppFocusEndReason::AppQuitting);
        }
        SessionUtil::EndCurrentSession("quit");
        // Comes last so that the focus end and the session end are both covered by the save and
        // the flush.
        FlushPrefsAndFlush();
    } catch (const std::exception& failure) {
        Log::Error("OnApplicationQuitting failed: {}", failure.what());
    }
}

// Reached from ReportThenTerminate while the process is going down. The text is not recorded; the
// focus end carries just the reason Crash.
void TallyvaneAutoTracker::OnUnhandledException(std::string_view /*message*/) {
    try {
        if (_isQuittingOrCrashed.exchange(true)) {
            return;
        }
        RecordFocusEnd(AppFocusEndReason::Crash);
        SessionUtil::EndCurrentSession("crash");
        FlushPrefsAndFlush();
    } catch (const std::exception& failure) {
        Log::Error("OnUnhandledException failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::OnLogMessageReceived(engine::LogLevel level, std::string_view text) {
    if (level != engine::LogLevel::Exception || !_isExceptionLogTrackingEnabled) {
        return;
    }
    try {
        bool durable = false;
        TallyvaneTracker::AutoRecord("app_exception_log", NowMillis(), Value{{"log_condition", text}}, durable);
        FlushPrefsAndFlush();
    } catch (const std::exception& failure) {
        Log::Error("OnLogMessageReceived failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::EnableExceptionLogTracking() {
    try {
        if (_isExceptionLogTrackingEnabled) {
            return;
        }
        // The callback captures this, so the listener must not outlive the component; OnDestroyed
        // and DisableExceptionLogTracking both release it.
        _logListener = std::make_unique<engine::Log::Listener>(
            [this](engine::LogLevel level, std::string_view text) { OnLogMessageReceived(level, text); });
        _isExceptionLogTrackingEnabled = true;
        Log::Info("TallyvaneAutoTracker: Exception log tracking enabled");
    } catch (const std::exception& failure) {
        Log::Error("EnableExceptionLogTracking failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::DisableExceptionLogTracking() {
    try {
        if (!_isExceptionLogTrackingEnabled) {
            return;
        }
        _isExceptionLogTrackingEnabled = false;
        _logListener.reset();
        Log::Info("TallyvaneAutoTracker: Exception log tracking disabled");
    } catch (const std::exception& failure) {
        Log::Error("DisableExceptionLogTracking failed: {}", failure.what());
    }
}

void TallyvaneAutoTracker::OnDestroyed() {
    try {
        UnregisterHandlers();
        _logListener.reset();
        // After a quit or crash the session was already ended under that reason; "destroyed" is
        // for a component that goes away in a running app.
        if (!_isQuittingOrCrashed && SessionUtil::HasActiveSession()) {
            SessionUtil::EndCurrentSession("destroyed");
        }
        Ignoring([] { SessionUtil::FlushPrefs(); });
    } catch (const std::exception& failure) {
        Log::Error("OnDestroy failed: {}", failure.what());
    }
}

// Records first_open if it is still owed. The open time is fixed in the preferences before the
// first attempt, so retries, even in later launches, carry the same time. The event is owed until
// it is marked sent, or pending in durable storage.
void TallyvaneAutoTracker::QueueFirstOpen(std::int64_t openTime) {
    try {
        // The record lock is taken before firstOpenReplayLock, and both stay held through
        // AutoRecord. Code that needs both must keep this order, or two threads can deadlock.
        const Guard recordGuard(TallyvaneTracker::RecordLock());
        FirstOpenState& state = FirstOpen();
        const Guard guard(state.firstOpenReplayLock);
        if (Store().GetInt(FirstOpenSentKey) == 1 || Store().GetInt(FirstOpenPendingDurableKey) == 1) {
            return;
        }
        std::int64_t candidate = 0;
        // Missing, unreadable, zero and negative stored times are all replaced by openTime; a
        // valid one wins over it.
        if (!ParseInt64(Store().GetString(FirstOpenCandidateTsKey), candidate) || candidate <= 0) {
            candidate = openTime;
            Store().SetString(FirstOpenCandidateTsKey, std::to_string(candidate));
            Store().Save();
        }
        AppInfoUtil::RememberFirstOpenTimestamp(candidate);
        const std::int64_t now = NowMillis();
        // Holds back a repeat of the same candidate. Queued at 100000, a call at 114999 returns
        // here (14999 < 15000), while one at 115000 goes on to record again.
        if (candidate == state.inRunFirstOpenCandidateTs && state.inRunFirstOpenQueuedAtMs >= 1 &&
            now - state.inRunFirstOpenQueuedAtMs < FIRST_OPEN_INRUN_REPLAY_COOLDOWN_MS) {
            return;
        }
        const std::int64_t install = AppInfoUtil::GetInstallTimestamp();
        Log::Info("First Open Check: isSentFirstOpen=false, installTimestamp={}, openTime={}, candidateOpenTime={}",
                  install, openTime, candidate);
        Value parameters = Value::object();
        if (install > 0) {
            parameters["first_open_install_diff_ms"] = candidate - install;
            // The distance counts in both directions and the limit is inclusive: 600000 ms before
            // or after the install is within the window, 600001 is not.
            parameters["first_open_install_within_window"] = std::llabs(candidate - install) <= InstallWindowMs;
        } else {
            parameters["first_open_install_ts_unavailable"] = true;
        }
        bool durable = false;
        // A refusal leaves the in-run state untouched, so no cooldown delays the next attempt.
        if (!TallyvaneTracker::AutoRecord("first_open", candidate, parameters, durable)) {
            Log::Warning("first_open was not accepted into local queue. Will retry on next launch.");
            return;
        }
        state.inRunFirstOpenCandidateTs = candidate;
        state.inRunFirstOpenQueuedAtMs = now;
        // A durable record sets the pending key, which stops further queueing until delivery or
        // MarkFirstOpenNeedsReplay. A record held in memory leaves the key unset, so it can be
        // queued again once the cooldown is over.
        if (durable) {
            Store().SetInt(FirstOpenPendingDurableKey, 1);
            Store().Save();
        } else {
            Log::Warning("first_open queued in volatile memory only. Keeping unsent flag for retry.");
        }
    } catch (const std::exception& failure) {
        Log::Warning("Failed Sending first_open: {}", failure.what());
    }
}

void TallyvaneAutoTracker::TryReplayFirstOpenNow() {
    // The current time matters only if no valid candidate is stored.
    Ignoring([] { QueueFirstOpen(NowMillis()); });
}

void TallyvaneAutoTracker::MarkFirstOpenDelivered(std::int64_t deliveredTsMillis) {
    AppInfoUtil::RememberFirstOpenTimestamp(deliveredTsMillis);
    // Set before the other keys go: with the candidate and pending keys deleted but no sent flag,
    // QueueFirstOpen would take the event as owed and pick a new time.
    Store().SetInt(FirstOpenSentKey, 1);
    Store().DeleteKey(FirstOpenCandidateTsKey);
    Store().DeleteKey(FirstOpenPendingDurableKey);
    Store().Save();
    FirstOpen().ForgetInRunCandidate();
}

// Withdraws the durable mark of an unsent first_open. The candidate key stays, so the replay keeps
// the original open time, and the cooldown is cleared so that it need not wait.
void TallyvaneAutoTracker::MarkFirstOpenNeedsReplay() {
    Ignoring([] {
        if (Store().GetInt(FirstOpenSentKey) == 1 || !Store().HasKey(FirstOpenPendingDurableKey)) {
            return;
        }
        Store().DeleteKey(FirstOpenPendingDurableKey);
        Store().Save();
        FirstOpen().ForgetInRunCandidate();
    });
}

}  // namespace tracker
