#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/routine/Routine.h"
#include "tracker/TallyvaneTrackerInternal.h"
#include "tracker/TrackerCommon.h"

namespace tracker {

/// An event recorded before the tracker was started.
struct PendingEvent {
    std::string name;
    std::optional<Value> parms;
};

/// The one door into the event tracker. The game starts it with `Init`, sets common properties and records its
/// events; the tracker's own session and automatic-event code records through `AutoRecord`. Every operation returns
/// at once and never throws: failures are logged. The state behind it belongs to the world.
class TallyvaneTracker {
public:
    static constexpr const char* SDK_VERSION = "1.1.0";
    static constexpr std::int32_t SDK_VERSION_NUMBER = 110;
    static constexpr std::size_t MAX_PENDING_EVENTS = 200;
    static constexpr std::size_t MAX_PENDING_EVENTS_WITH_CRITICAL = 1000;
    static constexpr std::int64_t PRIORITY_FOLLOWUP_FLUSH_DELAY_MS = 350;
    static constexpr std::int64_t PRIORITY_FOLLOWUP_FLUSH_COOLDOWN_MS = 1000;
    static constexpr int FlushIntervalSeconds = 10;

    /// The store as the façade builds it, pushing each batch to the ingest address.
    class Tracker : public TallyvaneTrackerInternal {
    public:
        enum class ReservedEventKeys { appid = 0, platform = 1 };  // NOLINT(readability-identifier-naming)
        static constexpr double PushTimeoutSeconds = 15;

        Tracker(std::string baseUrl, std::string apiKey);

        engine::Task<PushOutcome> Send(std::string payload, std::int64_t ts,
                                       std::function<void()> onDelivered) override;

    private:
        std::string _baseUrl;
        std::string _apiKey;  ///< Never logged.
    };

    static void Init(std::string_view baseUrl, std::string_view apiKey);
    static void Record(std::string_view eventName, const Value& eventParams = nullptr);
    static void RecordWithTiming(std::string_view eventName, const Value& eventParams, const std::string& timingProp,
                                 const std::string& startEvent);

    /// Whether the store accepted it; `wasDurable` when it went to the database.
    static bool AutoRecord(std::string_view eventName, std::int64_t eventTs, const Value& eventParams,
                           bool& wasDurable);

    static void SetCommonProperty(std::string_view key, const Value& value);
    static void SetCommonProperties(const Value& commonProperties);
    static void EnableExceptionLogTracking();
    static void DisableExceptionLogTracking();

    /// Starts one flush, on the main thread.
    static void FlushNow();

    /// The app went to the background, and the tracker's own handling of the loss of focus may not have heard yet:
    /// whoever hears of a pause first may flush, and the record of leaving belongs in that push. Main thread only.
    static void CatchUpWithTheLeave();

    // For the tracker's own parts.
    [[nodiscard]] static bool IsStarted();
    static Lock& RecordLock();
    static void FlushIfPriority(bool isPriorityEvent);
    static void StartFlushLoop();
    static void DisposeInternal();
    static void CreateUserPseudoId();
    static void SetCountryToCommonProperties(const std::optional<std::string>& localeCountryCode);
    static void SetIPCountryToCommonProperties();
    static void EndIpCountryFetch();

    /// Runs `routine`, handing a failure to `onError` instead of letting it escape.
    static engine::Routine RunCoroutineSafely(engine::Routine routine,
                                              std::function<void(const std::exception&)> onError);

    /// The started store, or null.
    static Tracker* Instance();

    /// Events waiting for `Init`, and how many were refused or evicted.
    static std::size_t PendingCount();
    static std::int64_t PendingDropped();

private:
    struct State;
    static State& Current();
    static void EnsureHost();
    static void EnsureAutoTracker();
    static void TryInitCommonProperties();
    static void DrainPendingEvents();
    static void BufferBeforeInit(std::string_view eventName, const Value& eventParams);
    static Value WithTrackerKeys(const Value& eventParams);

    /// The game may hear that the app came back before the tracker does, and record at once; the tracker's own
    /// handling of the return (a new session after a long absence) must come first.
    static void CatchUpWithTheReturn(State& state);
};

}  // namespace tracker
