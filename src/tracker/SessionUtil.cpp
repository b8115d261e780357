#include "tracker/SessionUtil.h"

#include <algorithm>
#include <limits>
#include <map>
#include <set>

#include "engine/assets/Preferences.h"
#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "engine/scene/World.h"
#include "tracker/StaticEventFieldsUtil.h"
#include "tracker/TallyvaneTracker.h"
#include "tracker/TrackerCommon.h"

namespace tracker {
namespace {

using engine::Log;

struct SessionState {
    Lock prefsLock;
    std::int64_t sessionNumber = -1;
    std::int64_t lastEventTimestampCache = std::numeric_limits<std::int64_t>::min();
    std::set<std::int64_t> replayQueuedThisRun;
    std::map<std::int64_t, std::int64_t> nonDurableReplayLastAttemptMs;
    std::int64_t lastPrefsSaveMs = 0;
    bool hasPendingPrefsChanges = false;
};

SessionState& State() { return engine::PerWorld<SessionState>(); }

std::int64_t ReadInt64(const char* key, std::int64_t fallback) {
    std::int64_t value = fallback;
    return Store().HasKey(key) && ParseInt64(Store().GetString(key), value) ? value : fallback;
}

void Write(SessionState& state, const char* key, std::int64_t value) {
    Store().SetString(key, std::to_string(value));
    state.hasPendingPrefsChanges = true;
}

void MaybeSaveLocked(SessionState& state, bool force) {
    const std::int64_t now = NowMillis();
    if (!force &&
        !(state.hasPendingPrefsChanges &&
          (state.lastPrefsSaveMs == 0 || now - state.lastPrefsSaveMs >= SessionUtil::PREFS_SAVE_THROTTLE_MS))) {
        return;
    }
    try {
        Store().Save();
    } catch (const std::exception&) {
        // The store keeps the changes for its next save.
    }
    state.lastPrefsSaveMs = now;
    state.hasPendingPrefsChanges = false;
}

std::int64_t SessionNumberLocked(SessionState& state) {
    if (state.sessionNumber < 0) {
        state.sessionNumber = ReadInt64(SessionUtil::SessionNumberKey, 0);
    }
    return state.sessionNumber;
}

std::int64_t LastEventLocked(SessionState& state) {
    if (state.lastEventTimestampCache == std::numeric_limits<std::int64_t>::min()) {
        state.lastEventTimestampCache = ReadInt64(SessionUtil::LastEventTimestampKey, 0);
    }
    return state.lastEventTimestampCache;
}

void SaveQueueLocked(SessionState& state, std::vector<PendingSessionStartEntry> entries, bool force) {
    std::erase_if(entries, [](const PendingSessionStartEntry& entry) { return entry.sessionStartTs <= 0; });
    if (entries.size() > SessionUtil::MAX_PENDING_SESSION_STARTS) {
        entries.erase(entries.begin(), entries.begin() + static_cast<std::ptrdiff_t>(
                                                             entries.size() - SessionUtil::MAX_PENDING_SESSION_STARTS));
    }
    std::string text;
    for (const PendingSessionStartEntry& entry : entries) {
        text += fmt::format("{}{},{},{}", text.empty() ? "" : ";", entry.sessionStartTs, entry.sessionNumber,
                            entry.durableLocal ? 1 : 0);
    }
    if (text.empty()) {
        Store().DeleteKey(SessionUtil::PendingSessionStartQueueKey);
    } else {
        Store().SetString(SessionUtil::PendingSessionStartQueueKey, text);
    }
    Store().DeleteKey(SessionUtil::PendingSessionStartTsKey);
    Store().DeleteKey(SessionUtil::PendingSessionStartNumberKey);
    state.hasPendingPrefsChanges = true;
    MaybeSaveLocked(state, force);
}

void Upsert(std::int64_t start, std::int64_t number, bool durable) {
    if (start <= 0) {
        return;
    }
    SessionState& state = State();
    const Guard guard(state.prefsLock);
    std::vector<PendingSessionStartEntry> entries = SessionUtil::LoadPendingSessionStarts();
    const auto found = std::ranges::find(entries, start, &PendingSessionStartEntry::sessionStartTs);
    if (found == entries.end()) {
        entries.push_back({start, number, durable});
    } else {
        found->sessionNumber = number > 0 ? number : found->sessionNumber;
        found->durableLocal = found->durableLocal || durable;
    }
    SaveQueueLocked(state, std::move(entries), true);
}

void MarkDurable(std::int64_t start) {
    SessionState& state = State();
    const Guard guard(state.prefsLock);
    std::vector<PendingSessionStartEntry> entries = SessionUtil::LoadPendingSessionStarts();
    const auto found = std::ranges::find(entries, start, &PendingSessionStartEntry::sessionStartTs);
    if (found != entries.end() && !found->durableLocal) {
        found->durableLocal = true;
        SaveQueueLocked(state, std::move(entries), true);
    }
}

/// A new start lies after every earlier start and after the last accepted event.
std::int64_t NormalizeStartLocked(SessionState& state, std::int64_t requested) {
    const std::int64_t start = requested <= 0 ? NowMillis() : requested;
    std::int64_t latest = std::max<std::int64_t>(ReadInt64(SessionUtil::CurrentSessionStartKey, 0), 0);
    latest = std::max(latest, LastEventLocked(state));
    for (const PendingSessionStartEntry& entry : SessionUtil::LoadPendingSessionStarts()) {
        latest = std::max(latest, entry.sessionStartTs);
    }
    return latest < start ? start : latest + 1;
}

Value SessionStartParameters(std::int64_t start, std::int64_t number) {
    return Value{{"session_id", StaticEventFieldsUtil::GetUserPseudoId() + ":" + std::to_string(start)},
                 {"session_start_ts", start},
                 {"session_number", number}};
}

void TryReplayPendingSessionStarts(bool ignoreCooldown) {
    SessionState& state = State();
    std::vector<PendingSessionStartEntry> entries;
    {
        const Guard guard(state.prefsLock);
        entries = SessionUtil::LoadPendingSessionStarts();
        std::erase_if(state.nonDurableReplayLastAttemptMs, [&entries](const auto& attempt) {
            return std::ranges::find(entries, attempt.first, &PendingSessionStartEntry::sessionStartTs) ==
                   entries.end();
        });
    }
    for (const PendingSessionStartEntry& entry : entries) {
        if (entry.sessionStartTs <= 0 || entry.durableLocal) {
            continue;
        }
        {
            const Guard guard(state.prefsLock);
            if (state.replayQueuedThisRun.contains(entry.sessionStartTs)) {
                continue;
            }
            const auto attempt = state.nonDurableReplayLastAttemptMs.find(entry.sessionStartTs);
            if (!ignoreCooldown && attempt != state.nonDurableReplayLastAttemptMs.end() && attempt->second >= 1 &&
                NowMillis() - attempt->second < SessionUtil::NON_DURABLE_REPLAY_COOLDOWN_MS) {
                continue;
            }
        }
        Value parameters = SessionStartParameters(entry.sessionStartTs, entry.sessionNumber);
        parameters["session_start_replay"] = true;
        bool durable = false;
        const bool accepted = TallyvaneTracker::AutoRecord("session_start", entry.sessionStartTs, parameters, durable);
        const Guard guard(state.prefsLock);
        if (accepted && durable) {
            state.replayQueuedThisRun.insert(entry.sessionStartTs);
            state.nonDurableReplayLastAttemptMs.erase(entry.sessionStartTs);
            MarkDurable(entry.sessionStartTs);
        } else {
            state.nonDurableReplayLastAttemptMs[entry.sessionStartTs] = NowMillis();
        }
    }
}

}  // namespace

std::vector<PendingSessionStartEntry> SessionUtil::LoadPendingSessionStarts() {
    const Guard guard(State().prefsLock);
    std::vector<PendingSessionStartEntry> entries;
    for (const std::string& part : engine::text::Split(Store().GetString(PendingSessionStartQueueKey), ';')) {
        const std::vector<std::string> fields = engine::text::Split(part, ',');
        std::int64_t start = 0;
        if (part.empty() || fields.size() < 2 || !ParseInt64(fields[0], start) || start <= 0) {
            continue;
        }
        std::int64_t number = 0;
        if (!ParseInt64(fields[1], number)) {
            number = 0;
        }
        const bool durable = fields.size() > 2 && fields[2] == "1";
        const auto seen = std::ranges::find(entries, start, &PendingSessionStartEntry::sessionStartTs);
        if (seen == entries.end()) {
            entries.push_back({start, number, durable});
        } else {
            seen->sessionNumber = number > 0 ? number : seen->sessionNumber;
            seen->durableLocal = seen->durableLocal || durable;
        }
    }
    const std::int64_t legacyStart = ReadInt64(PendingSessionStartTsKey, -1);
    if (entries.empty() && legacyStart > 0) {
        entries.push_back({legacyStart, ReadInt64(PendingSessionStartNumberKey, 0), false});
    }
    return entries;
}

std::int64_t SessionUtil::GetSessionNumber() {
    try {
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        return SessionNumberLocked(state);
    } catch (const std::exception& failure) {
        Log::Error("Error in GetSessionNumber: {}", failure.what());
        return 0;
    }
}

std::int64_t SessionUtil::GetCurrentSessionStart() {
    try {
        const Guard guard(State().prefsLock);
        return ReadInt64(CurrentSessionStartKey, -1);
    } catch (const std::exception& failure) {
        Log::Error("Error in GetCurrentSessionStart: {}", failure.what());
        return -1;
    }
}

std::string SessionUtil::GetCurrentSessionId() {
    try {
        return StaticEventFieldsUtil::GetUserPseudoId() + ":" + std::to_string(GetCurrentSessionStart());
    } catch (const std::exception& failure) {
        Log::Error("Error in GetCurrentSessionId: {}", failure.what());
        return "unknown:-1";
    }
}

std::int64_t SessionUtil::GetLastEventTimestamp() {
    try {
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        return LastEventLocked(state);
    } catch (const std::exception& failure) {
        Log::Error("Error in GetLastEventTimestamp: {}", failure.what());
        return 0;
    }
}

void SessionUtil::SetLastEventTimestamp(std::int64_t ts) {
    try {
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        state.lastEventTimestampCache = ts;
        Write(state, LastEventTimestampKey, ts);
        MaybeSaveLocked(state, false);
    } catch (const std::exception& failure) {
        Log::Error("Error in SetLastEventTimestamp: {}", failure.what());
    }
}

bool SessionUtil::HasActiveSession() {
    try {
        return GetCurrentSessionStart() > 0;
    } catch (const std::exception& failure) {
        Log::Error("Error in HasActiveSession: {}", failure.what());
        return false;
    }
}

bool SessionUtil::IsSessionExpired(std::int64_t now) {
    try {
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        return Store().HasKey(LastEventTimestampKey) && now - LastEventLocked(state) > SessionTimeoutSeconds * 1000;
    } catch (const std::exception& failure) {
        Log::Error("Error in IsSessionExpired: {}", failure.what());
        return false;
    }
}

void SessionUtil::StartSession(std::int64_t sessionStartTs) {
    try {
        TryReplayPendingSessionStarts(false);
        SessionState& state = State();
        std::int64_t start = 0;
        std::int64_t number = 0;
        std::string sessionId;
        {
            const Guard guard(state.prefsLock);
            start = NormalizeStartLocked(state, sessionStartTs);
            number = SessionNumberLocked(state) + 1;
            state.sessionNumber = number;
            Write(state, SessionNumberKey, number);
            Write(state, CurrentSessionStartKey, start);
            state.lastEventTimestampCache = start;
            Write(state, LastEventTimestampKey, start);
            MaybeSaveLocked(state, true);
            sessionId = StaticEventFieldsUtil::GetUserPseudoId() + ":" + std::to_string(start);
        }
        bool durable = false;
        const bool accepted =
            TallyvaneTracker::AutoRecord("session_start", start, SessionStartParameters(start, number), durable);
        Upsert(start, number, accepted && durable);
        {
            const Guard guard(state.prefsLock);
            if (accepted && durable) {
                state.replayQueuedThisRun.insert(start);
                state.nonDurableReplayLastAttemptMs.erase(start);
            } else {
                state.nonDurableReplayLastAttemptMs[start] = NowMillis();
            }
        }
        Log::Info("Session started: sessionId={}, sessionNumber={}", sessionId, number);
    } catch (const std::exception& failure) {
        Log::Error("Start Session failed: {}", failure.what());
    }
}

void SessionUtil::EndCurrentSession(std::string_view /*reason*/) {
    try {
        if (GetCurrentSessionStart() <= 0) {
            return;
        }
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        Store().DeleteKey(CurrentSessionStartKey);
        state.hasPendingPrefsChanges = true;
        MaybeSaveLocked(state, true);
    } catch (const std::exception& failure) {
        Log::Error("End Current Session failed: {}", failure.what());
    }
}

void SessionUtil::FlushPrefs() {
    SessionState& state = State();
    const Guard guard(state.prefsLock);
    MaybeSaveLocked(state, true);
}

void SessionUtil::ReplayPendingSessionStartsNow(bool ignoreCooldown) { TryReplayPendingSessionStarts(ignoreCooldown); }

void SessionUtil::MarkSessionStartDelivered(std::int64_t sessionStartTs) {
    SessionState& state = State();
    const Guard guard(state.prefsLock);
    std::vector<PendingSessionStartEntry> entries = LoadPendingSessionStarts();
    if (std::erase_if(entries, [sessionStartTs](const PendingSessionStartEntry& entry) {
            return entry.sessionStartTs == sessionStartTs;
        }) > 0) {
        state.replayQueuedThisRun.erase(sessionStartTs);
        state.nonDurableReplayLastAttemptMs.erase(sessionStartTs);
        SaveQueueLocked(state, std::move(entries), true);
    }
}

void SessionUtil::MarkAllPendingSessionStartsNonDurable() {
    SessionState& state = State();
    const Guard guard(state.prefsLock);
    std::vector<PendingSessionStartEntry> entries = LoadPendingSessionStarts();
    bool changed = false;
    for (PendingSessionStartEntry& entry : entries) {
        changed = changed || entry.durableLocal;
        entry.durableLocal = false;
    }
    if (changed) {
        SaveQueueLocked(state, std::move(entries), true);
    }
    state.replayQueuedThisRun.clear();
}

void SessionUtil::SetSessionTimeoutSeconds(std::int64_t /*seconds*/) {
    Log::Warning("SetSessionTimeoutSeconds is disabled. Session timeout is fixed at 1800 seconds (30 minutes).");
}

void SessionUtil::IncreaseSessionNumber() {
    try {
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        state.sessionNumber = SessionNumberLocked(state) + 1;
        Write(state, SessionNumberKey, state.sessionNumber);
        MaybeSaveLocked(state, true);
    } catch (const std::exception& failure) {
        Log::Error("Error in IncreaseSessionNumber: {}", failure.what());
    }
}

void SessionUtil::SetCurrentSessionStart(std::int64_t ts) {
    try {
        SessionState& state = State();
        const Guard guard(state.prefsLock);
        Write(state, CurrentSessionStartKey, ts);
        MaybeSaveLocked(state, true);
    } catch (const std::exception& failure) {
        Log::Error("Error in SetCurrentSessionStart: {}", failure.what());
    }
}

}  // namespace tracker
