#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tracker {

/// A session start that the server has not confirmed yet.
struct PendingSessionStartEntry {
    std::int64_t sessionStartTs = 0;  ///< UTC ms; the entry's key.
    std::int64_t sessionNumber = 0;
    bool durableLocal = false;  ///< Its session_start record is in the database.
};

/// The tracker's sessions across launches, kept in the preferences: how many this install started, when the current
/// one began, when the last event was accepted, and the session starts that may still be lost. Any thread may call;
/// nothing here records while it holds its lock.
class SessionUtil {
public:
    static constexpr const char* SessionNumberKey = "session_number";
    static constexpr const char* CurrentSessionStartKey = "current_session_start";
    static constexpr const char* LastEventTimestampKey = "last_event_timestamp";
    static constexpr const char* PendingSessionStartQueueKey = "pending_session_start_queue";
    static constexpr const char* PendingSessionStartTsKey = "pending_session_start_ts";
    static constexpr const char* PendingSessionStartNumberKey = "pending_session_start_number";

    static constexpr std::int64_t SessionTimeoutSeconds = 1800;
    static constexpr std::int64_t NON_DURABLE_REPLAY_COOLDOWN_MS = 15000;
    static constexpr std::int64_t PREFS_SAVE_THROTTLE_MS = 2000;
    static constexpr std::size_t MAX_PENDING_SESSION_STARTS = 512;

    static std::int64_t GetSessionNumber();
    static std::int64_t GetCurrentSessionStart();  ///< -1 when no session is active.
    static std::string GetCurrentSessionId();      ///< The user pseudo id, ":" and the current start.
    static std::int64_t GetLastEventTimestamp();
    static void SetLastEventTimestamp(std::int64_t ts);
    static bool HasActiveSession();
    static bool IsSessionExpired(std::int64_t now);

    static void StartSession(std::int64_t sessionStartTs);
    static void EndCurrentSession(std::string_view reason);

    /// Saves the pending changes now.
    static void FlushPrefs();

    static void ReplayPendingSessionStartsNow(bool ignoreCooldown);
    static void MarkSessionStartDelivered(std::int64_t sessionStartTs);
    static void MarkAllPendingSessionStartsNonDurable();

    static std::int64_t GetSessionTimeoutSeconds() { return SessionTimeoutSeconds; }
    static void SetSessionTimeoutSeconds(std::int64_t seconds);
    static void IncreaseSessionNumber();
    static void SetCurrentSessionStart(std::int64_t ts);

    /// The stored queue, oldest first, as the replays see it.
    static std::vector<PendingSessionStartEntry> LoadPendingSessionStarts();
};

}  // namespace tracker
