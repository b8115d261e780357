#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

namespace tracker {

/// Why the app's time in the foreground ended; the name is sent.
enum class AppFocusEndReason { None = 0, AppLostFocus = 1, AppQuitting = 2, Crash = 3, Unknown = 4 };

/// Records the events that the tracker produces by itself: the session start at launch and after an expired session,
/// focus gained and lost, first_open once an install, logged exceptions while asked to, and the last events of a quit
/// or a crash. It sits on the persistent object "TallyvaneAutoTracker" that the façade makes.
class TallyvaneAutoTracker : public engine::Component {
public:
    static constexpr const char* FirstOpenSentKey = "is_sent_first_open";
    static constexpr const char* FirstOpenCandidateTsKey = "first_open_candidate_open_ts";
    static constexpr const char* FirstOpenPendingDurableKey = "first_open_pending_durable";
    static constexpr std::int64_t FIRST_OPEN_INRUN_REPLAY_COOLDOWN_MS = 15000;
    static constexpr std::int64_t InstallWindowMs = 600000;

    TallyvaneAutoTracker() = default;

    /// Hands uncaught exceptions back to whoever had them before, also when the world ends without a quit.
    ~TallyvaneAutoTracker() override;
    TallyvaneAutoTracker(const TallyvaneAutoTracker&) = delete;
    TallyvaneAutoTracker& operator=(const TallyvaneAutoTracker&) = delete;

    /// Called once by the façade right after it added the component.
    void Initialize();

    void EnableExceptionLogTracking();
    void DisableExceptionLogTracking();
    [[nodiscard]] bool isExceptionLogTrackingEnabled() const { return _isExceptionLogTrackingEnabled; }

    /// An exception that nothing caught, from whatever thread it arrives on. The record is stored there and then;
    /// the flush that follows runs on the main thread.
    void OnUnhandledException(std::string_view message);

    /// Queues first_open again if it is still owed.
    static void TryReplayFirstOpenNow();
    static void MarkFirstOpenDelivered(std::int64_t deliveredTsMillis);
    static void MarkFirstOpenNeedsReplay();

    [[nodiscard]] bool isAppInFocus() const { return _isAppInFocus; }

    /// Handles the app's return now when the world is back in the foreground, or in focus, and this component has not
    /// heard of it yet: whoever hears first may record on the return. Main thread only.
    void CatchUpWithTheReturn();

    /// Handles the loss of focus now when the world has gone to the background, or out of focus, and this component
    /// has not heard of it yet. Main thread only.
    void CatchUpWithTheLeave();

protected:
    void OnAppPause(bool paused) override;
    void OnAppFocus(bool focused) override;
    void OnAppQuit() override;
    void OnDestroyed() override;

private:
    static void QueueFirstOpen(std::int64_t openTime);

    void OnAppLostFocus();
    void OnAppGainedFocus();
    void CheckAndRestartSessionIfNeeded();
    static void RecordFocusStart();
    static void RecordFocusEnd(AppFocusEndReason reason);
    void OnLogMessageReceived(engine::LogLevel level, std::string_view text);
    void UnregisterHandlers();

    std::atomic<bool> _isAppInFocus = true;
    std::atomic<bool> _isQuittingOrCrashed = false;
    // What the engine last told this component; the world may have moved on before the others were told.
    bool _heardPaused = false;
    bool _heardUnfocused = false;
    bool _isExceptionLogTrackingEnabled = false;
    bool _handlersRegistered = false;
    std::unique_ptr<engine::Log::Listener> _logListener;
};

}  // namespace tracker
