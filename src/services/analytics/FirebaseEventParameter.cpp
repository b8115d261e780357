/*
 * Turns level, resource, ad and loading moments into tracker events and keeps the saved counters
 * that go with them. `OnCreated` derives the push switch from the tracker settings, and no event
 * is recorded while that switch is off. `StartLevel` fills the attempt that `EndLevel` later
 * reports, so the two belong in that order. A pause during a level saves the attempt; the resume,
 * or the first frame of the next run, then decides by the time away whether the level counts as
 * given up.
 */
#include "services/analytics/FirebaseEventParameter.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/levels/LevelManager.h"
#include "engine/assets/Preferences.h"
#include "engine/base/Text.h"
#include "platform/analytics/Attribution.h"
#include "platform/analytics/TrackerSettings.h"
#include "platform/device/Device.h"
#include "platform/device/JavaBridge.h"
#include "services/analytics/QP_LogFirebase.h"
#include "tracker/TallyvaneTracker.h"

namespace game {
namespace {

using engine::Prefs;
using tracker::TallyvaneTracker;

const auto registered = engine::ComponentType<FirebaseEventParameter>("FirebaseEventParameter");

constexpr std::string_view WinStreakKey = "win_streak";
constexpr std::string_view AdvertisingIdKey = "AdjustGAID";
constexpr std::string_view PseudoIdProperty = "user_pseudo_id_FB";

/// Each common property with the saved key that it is read from.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> AcquisitionProperties{{
    {"ua_network", "UA_Network"},
    {"ua_campaign", "UA_Campaign"},
    {"ua_adgroup", "UA_Adgroup"},
    {"ua_creative", "UA_Creative"},
    {"ua_tracker_name", "UA_TrackerName"},
}};

// In seconds. Together they allow at most 10 / 0.5 = 20 waits before the report of a saved exit is
// abandoned.
constexpr double ReadyWaitLimit = 10;
constexpr double ReadyWaitStep = 0.5;

template <class... Args>
void TVLog(fmt::format_string<Args...> format, Args&&... args) {
    // The finished text goes in as an argument, not as a format, so braces inside a placement or
    // an id are not parsed a second time.
    Log::Info("[TV] {}", fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void TVWarn(fmt::format_string<Args...> format, Args&&... args) {
    Log::Warning("[TV] SKIPPED — {}", fmt::format(format, std::forward<Args>(args)...));
}

// Asked afresh at each use, because start-up may finish at any later moment. A start-up object
// that does not exist yet counts as not started.
bool AnalyticsStarted() {
    const QP_LogFirebase* startUp = QP_LogFirebase::Instance();
    return startUp != nullptr && startUp->firebaseInitialized;
}

// Without a level manager the saved level stands in, with a negative number raised to 0. The
// manager's own value is passed on as it is.
int CurrentLevelIndex() {
    const LevelManager* levels = LevelManager::Registered();
    return levels != nullptr ? levels->CurrentLevelIndex() : std::max(Prefs().GetInt("CurrentLevel"), 0);
}

// Without a level manager this gives the play type of a freshly constructed attempt, not that of
// the last attempt.
std::string CurrentPlayType() {
    const LevelManager* levels = LevelManager::Registered();
    return levels != nullptr ? std::string(levels->CurrentPlayType()) : LevelAttempt().playType;
}

std::string_view InternetStatus() {
    switch (platform::Device::Current().reachability()) {
        case platform::Reachability::NotReachable: return "offline";
        case platform::Reachability::MobileData: return "mobile_data";
        case platform::Reachability::LocalNetwork: return "wifi";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // that checks enums can point out a case that was left out.
    return "unknown";
}

std::int64_t MillisecondsSince(LocalTicks start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(LocalNow() - start).count();
}

std::string TimeOfDay(LocalTicks time) {
    // The remainder after whole days is the time within the day: 90,061 seconds are one day and
    // 3,661 seconds, which prints as 01:01:01.
    const std::chrono::hh_mm_ss clock(time % std::chrono::days(1));
    return fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
}

/// Logs the time away under the caller's label.
bool StayedAwayTooLong(std::string_view label, LocalTicks backgroundTime) {
    // A floating-point count of minutes keeps the fraction, so 90 seconds are 1.5 and not 1.
    const double minutes = std::chrono::duration<double, std::ratio<60>>(LocalNow() - backgroundTime).count();
    TVLog("{} — away={:.2f} min, threshold={} min", label, minutes, FirebaseEventParameter::ExitGameTimeoutMinutes);
    // The limit itself counts as too long: 15.0 minutes gives true and 14.99 gives false. A clock
    // that was set back gives a negative time, which is within the limit.
    if (minutes >= FirebaseEventParameter::ExitGameTimeoutMinutes) {
        return true;
    }
    // Nothing is cleared here. Both callers do that when they get false.
    TVLog("→ Within threshold, clearing pending exitgame");
    return false;
}

std::string Summary(const LevelAttempt& attempt) {
    return fmt::format("level={} play_type={} play_index={} lose_index={}", attempt.level, attempt.playType,
                       attempt.playIndex, attempt.loseIndex);
}

// Shared by `EndLevel` and the late report of an earlier run, so both send the same fields. It
// does not test readiness; the callers do so first.
void RecordLevelEnd(const LevelAttempt& attempt, std::int64_t durationMs, std::string_view result) {
    TallyvaneTracker::Record("level_end", {{"level", attempt.level},
                                           {"play_type", attempt.playType},
                                           {"time_duration", durationMs},
                                           {"play_index", attempt.playIndex},
                                           {"lose_index", attempt.loseIndex},
                                           {"level_result", result}});
}

// The amount arrives as text and is sent as text, unlike the numeric fields of the ad events.
tracker::Value ResourceParameters(std::string_view name, std::string_view amount, std::string_view reason,
                                  std::string_view position) {
    return {{"resource_type", "booster"},
            {"resource_name", name},
            {"resource_amount", amount},
            {"reason", reason},
            {"position", position}};
}

// Does not test readiness: `StartLoading` and `FlushPendingLoadingStart` call it only after
// `IsReady`.
void RecordLoadingStart(std::string_view placement) {
    TallyvaneTracker::Record("loading_start", {{"placement", placement}});
}

}  // namespace

FirebaseEventParameter* FirebaseEventParameter::Current() {
    const QP_LogFirebase* startUp = QP_LogFirebase::Instance();
    return startUp != nullptr ? startUp->eventParameter() : nullptr;
}

// Level 3 gives "track_loseIndex_3". Counts are already saved under this pattern, so a changed
// pattern would leave them behind and start again from nothing.
std::string FirebaseEventParameter::LoseIndexKey(int level) { return fmt::format("track_loseIndex_{}", level); }

std::string FirebaseEventParameter::GetAdPlatform(std::string_view networkName) {
    const std::string name = engine::text::ToLower(networkName);
    const auto mentions = [&name](std::string_view word) { return name.find(word) != std::string::npos; };
    // A match anywhere in the lower-cased name is enough, and this test comes first, so a name
    // that mentions both platforms goes to "Applovin_Max". A name that matches nothing, the empty
    // one included, ends as "Admob".
    if (mentions("applovin") || mentions("max")) {
        return "Applovin_Max";
    }
    return mentions("ironsource") ? "IronSource" : "Admob";
}

std::int64_t FirebaseEventParameter::GetInstallUnixTime() {
    using platform::JavaRef;
    try {
        const JavaRef activity = platform::JavaBridge::Current().CurrentActivity();
        const JavaRef manager = activity ? activity->Call<JavaRef>("getPackageManager") : nullptr;
        // A manager exists only if the activity did, so the activity can be used here without
        // another test. Each missing link passes null on to the next step, and the last one turns
        // it into 0, the same result as a Java exception.
        const JavaRef info =
            manager ? manager->Call<JavaRef>("getPackageInfo", activity->Call<std::string>("getPackageName"), 0)
                    : nullptr;
        return info ? info->Get<std::int64_t>("firstInstallTime") : 0;
    } catch (const platform::JavaException&) {
        return 0;
    }
}

void FirebaseEventParameter::OnCreated() {
    const auto& settings = PerWorld<platform::TrackerSettings>();
    apiEndpoint = settings.endpoint;
    apiKey = settings.apiKey;
    apiKeyTest = settings.apiKeyTest;
    // A test key takes precedence: once it is set, the tracker starts with it even if a live key
    // is there too.
    isTest = !apiKeyTest.empty();
    // Pushing needs an address and at least one key. An address with only a test key gives true;
    // two keys without an address give false.
    isServerSidePush = !apiEndpoint.empty() && (isTest || !apiKey.empty());
}

void FirebaseEventParameter::OnFirstFrame() {
    SetPlayerProperties(true);
    FetchAdvertisingId();
    // `_pendingExitGame` starts false in each run, so only the saved copy can tell of a level left
    // in an earlier one.
    CheckPendingExitGame();
}

void FirebaseEventParameter::FetchAdvertisingId() {
    _userGAID = Prefs().GetString(AdvertisingIdKey);
    if (!_userGAID.empty()) {
        TVLog("AdjustGAID (cached): {}", _userGAID);
    } else if (auto* attribution = engine::CurrentWorld().Find<platform::Attribution>()) {
        // The answer may come after this component is gone, so the callback holds a `Ref` and
        // tests it before it touches a member. The id is saved as well, which spares later runs
        // the request.
        attribution->RequestDeviceId([self = Ref(this)](const std::string& id) {
            if (self) {
                self->_userGAID = id;
                Prefs().SetString(AdvertisingIdKey, id);
                TVLog("AdjustGAID fetched: {}", id);
            }
        });
    }
}

bool FirebaseEventParameter::IsReady() const { return AnalyticsStarted() && isServerSidePush; }

bool FirebaseEventParameter::IsReadyElseWarn(std::string_view label) const {
    if (!IsReady()) {
        // Names one reason only. When both conditions fail, the missing start-up is reported and
        // the push switch is not mentioned.
        TVWarn("{} — {}", label, AnalyticsStarted() ? "isServerSidePush=false" : "firebaseInitialized=false");
    }
    return IsReady();
}

// Asks for the push switch alone, not for `IsReady`, so the tracker can be initialised before
// `firebaseInitialized` is set.
void FirebaseEventParameter::StartInitTallyvane() const {
    if (!isServerSidePush) {
        TVWarn("StartInitTallyvane — isServerSidePush=false");
        return;
    }
    // The address carries the tenant's code, so it stays out of the log.
    TVLog("Init TALLYVANE {} endpoint=(hidden)", isTest ? "[TEST]" : "[ANDROID]");
    TallyvaneTracker::Init(apiEndpoint, isTest ? apiKeyTest : apiKey);
}

void FirebaseEventParameter::SetPlayerProperties(bool updateLevel) {
    if (updateLevel) {
        // Done before the readiness test, so the level is remembered even when nothing can be
        // sent. `EndLevel` passes false, which keeps the level of the last update even if the
        // level manager has already moved on.
        _currentLevel = CurrentLevelIndex();
    }
    if (!IsReadyElseWarn("SetPlayerProperties")) {
        return;
    }
    _currentLevel = std::max(_currentLevel, 1);
    TallyvaneTracker::SetCommonProperty("current_level", _currentLevel);
    TallyvaneTracker::SetCommonProperty("internet_status", InternetStatus());
    TallyvaneTracker::SetCommonProperty("win_streak", Prefs().GetInt(WinStreakKey));
    TallyvaneTracker::SetCommonProperty("balance_hint", Prefs().GetInt("item_hint_count"));
    TallyvaneTracker::SetCommonProperty("balance_search", Prefs().GetInt("item_search_count"));
    TallyvaneTracker::SetCommonProperty(PseudoIdProperty, _userPseudoId);
    for (const auto& [property, key] : AcquisitionProperties) {
        // A key with nothing saved is sent as "Unattributed", so the property is present in either
        // case.
        TallyvaneTracker::SetCommonProperty(property, Prefs().GetString(key, "Unattributed"));
    }
}

// The id is kept even when it cannot be sent yet; the next `SetPlayerProperties` that finds the
// recorder ready sends it.
void FirebaseEventParameter::SetUserPseudoId(std::string id) {
    _userPseudoId = std::move(id);
    TVLog("user_pseudo_id_FB = {}", _userPseudoId);
    TVLog("SetUserPseudoId — id={}", _userPseudoId);
    if (IsReady()) {
        TallyvaneTracker::SetCommonProperty(PseudoIdProperty, _userPseudoId);
    }
}

void FirebaseEventParameter::StartLevel() {
    // A new level discards an exit that is still pending, in memory and saved. One already handed
    // to `SendPendingExitGameWhenReady` is still reported, since that routine has its own copy.
    ClearPendingExitGame();
    SetPlayerProperties(true);

    const int level = CurrentLevelIndex();
    const std::string playIndexKey = fmt::format("track_playIndex_{}", level);
    // The play index counts this start: with 2 saved, the attempt gets 3, and 3 is stored below.
    // This happens before the readiness test, so a start that goes unrecorded still counts and
    // later events carry the right number.
    _attempt = {.level = level,
                .playType = CurrentPlayType(),
                .playIndex = Prefs().GetInt(playIndexKey) + 1,
                .loseIndex = Prefs().GetInt(LoseIndexKey(level)),
                .startTime = LocalNow()};
    _levelUnderWay = true;
    Prefs().SetInt(playIndexKey, _attempt.playIndex);

    TVLog("StartLevel — {}", Summary(_attempt));
    if (IsReadyElseWarn("StartLevel Record")) {
        TVLog("Record level_start → {}", Summary(_attempt));
        TallyvaneTracker::Record("level_start", {{"level", _attempt.level},
                                                 {"play_type", _attempt.playType},
                                                 {"play_index", _attempt.playIndex},
                                                 {"lose_index", _attempt.loseIndex}});
    }
}

void FirebaseEventParameter::EndLevel(std::string_view result) {
    SetPlayerProperties(false);
    // The end is being reported now, so the saved exit must go. Left in place, it could make the
    // next run report the same level again.
    ClearPendingExitGame();

    const std::int64_t durationMs = MillisecondsSince(_attempt.startTime);
    _attempt.playType = CurrentPlayType();
    // After "exitgame" the player is back in the level, so it stays under way: a later pause is
    // saved again, and a win or loss can still end it.
    if (result != "exitgame") {
        _levelUnderWay = false;
    }
    if (result == "win") {
        // Uses the level of the attempt and not the current index, which may already point to the
        // next level.
        Prefs().SetInt(LoseIndexKey(_attempt.level), 0);
        Prefs().SetInt(WinStreakKey, Prefs().GetInt(WinStreakKey) + 1);
    }
    Prefs().Save();

    const std::string summary =
        fmt::format("level={} result={} play_type={} duration={}ms play_index={} lose_index={}", _attempt.level, result,
                    _attempt.playType, durationMs, _attempt.playIndex, _attempt.loseIndex);
    TVLog("EndLevel — {}", summary);
    if (IsReadyElseWarn("EndLevel Record")) {
        TVLog("Record level_end → {}", summary);
        RecordLevelEnd(_attempt, durationMs, result);
    }
}

void FirebaseEventParameter::RecordIfReady(std::string_view label, std::string_view eventName,
                                           const nlohmann::ordered_json& parameters) const {
    std::string summary;
    for (const auto& [key, value] : parameters.items()) {
        // Strings are printed bare and other values as JSON. Each pair brings its own leading
        // space, so a placement "home" with is_load 1 becomes " placement=home is_load=1", and the
        // log formats put no space before the summary.
        summary += fmt::format(" {}={}", key, value.is_string() ? value.get<std::string>() : value.dump());
    }
    // Logged before the readiness test, so the values of a skipped event can still be found in the
    // log.
    TVLog("{} —{}", label, summary);
    if (IsReadyElseWarn(label)) {
        TVLog("Record {} →{}", eventName, summary);
        TallyvaneTracker::Record(eventName, parameters);
    }
}

// Differs from `SpendResource` only in label and event name; both take their fields from
// `ResourceParameters`.
void FirebaseEventParameter::EarnResource(std::string_view resourceName, std::string_view resourceAmount,
                                          std::string_view reason, std::string_view position) const {
    RecordIfReady("EarnResource", "earn_resource", ResourceParameters(resourceName, resourceAmount, reason, position));
}

void FirebaseEventParameter::SpendResource(std::string_view resourceName, std::string_view resourceAmount,
                                           std::string_view reason, std::string_view position) const {
    RecordIfReady("SpendResource", "spend_resource",
                  ResourceParameters(resourceName, resourceAmount, reason, position));
}

void FirebaseEventParameter::AdRequest(std::string_view adFormat, std::string_view adNetwork,
                                       std::string_view adPlatform, std::string_view placement, bool isLoadSuccess,
                                       float loadTimeMs) const {
    // A braced list of pairs that each begin with a string becomes a JSON object, and the ordered
    // type keeps the fields as written here. Flags go out as 1 or 0, not as true or false.
    RecordIfReady("AdRequest", "ad_request",
                  {{"ad_format", adFormat},
                   {"ad_platform", adPlatform},
                   {"ad_network", adNetwork},
                   {"position", placement},
                   {"is_load", isLoadSuccess ? 1 : 0},
                   {"load_time", loadTimeMs}});
}

void FirebaseEventParameter::AdShow(std::string_view adFormat, std::string_view adNetwork, std::string_view adPlatform,
                                    std::string_view position, bool isShowSuccess, double value,
                                    std::string_view currency) const {
    RecordIfReady("AdShow", "ad_show",
                  {{"ad_format", adFormat},
                   {"ad_platform", adPlatform},
                   {"ad_network", adNetwork},
                   {"position", position},
                   {"is_show", isShowSuccess ? 1 : 0},
                   {"value", value},
                   {"currency", currency}});
}

void FirebaseEventParameter::AdComplete(std::string_view adFormat, std::string_view adNetwork,
                                        std::string_view adPlatform, std::string_view position, double adDurationMs,
                                        std::string_view endType) const {
    RecordIfReady("AdComplete", "ad_complete",
                  {{"ad_format", adFormat},
                   {"ad_platform", adPlatform},
                   {"ad_network", adNetwork},
                   {"end_type", endType},
                   {"ad_duration", adDurationMs},
                   {"position", position}});
}

void FirebaseEventParameter::StartLoading(std::string_view placement) {
    // Set before the readiness test, so `EndLoading` measures from the real start even when the
    // start event itself is deferred.
    _loadingStartTime = Time().realTime();
    TVLog("StartLoading — placement={}", placement);
    if (IsReady()) {
        TVLog("Record loading_start → placement={}", placement);
        RecordLoadingStart(placement);
    } else {
        TVWarn("StartLoading — deferred (firebaseInit={} isServerSidePush={})", BoolText(AnalyticsStarted()),
               BoolText(isServerSidePush));
        // Holds one placement: a second deferred start replaces the first. Being optional, it
        // tells "nothing deferred" apart from an empty placement.
        _pendingStartPlacement = placement;
    }
}

void FirebaseEventParameter::FlushPendingLoadingStart() {
    if (!_pendingStartPlacement) {
        TVLog("FlushPendingLoadingStart — nothing pending");
    } else if (IsReady()) {
        TVLog("FlushPendingLoadingStart — flushing placement={}", *_pendingStartPlacement);
        RecordLoadingStart(*_pendingStartPlacement);
        // Emptied only after the event is recorded. A flush that comes too early keeps the
        // placement for another try, and a second flush after a successful one sends nothing.
        _pendingStartPlacement.reset();
    } else {
        TVWarn("FlushPendingLoadingStart — still not ready (firebaseInit={} isServerSidePush={})",
               BoolText(AnalyticsStarted()), BoolText(isServerSidePush));
    }
}

void FirebaseEventParameter::EndLoading(std::string_view placement, bool isLoaded) const {
    // A `duration<double>` counts seconds: from 12.5 to 14.75 is 2.25, sent as 2250 milliseconds.
    // Without an earlier `StartLoading` the start is 0, so the result is the whole of `realTime`.
    // Unlike the start, a finish that comes before readiness is not kept for later.
    const std::chrono::duration<double> loadTime(Time().realTime() - _loadingStartTime);
    RecordIfReady("EndLoading", "loading_finish",
                  {{"placement", placement},
                   {"is_load", isLoaded ? 1 : 0},
                   {"load_time", std::chrono::duration_cast<std::chrono::milliseconds>(loadTime).count()}});
}

void FirebaseEventParameter::PushDataInterSegment(std::string_view eventName, std::string_view networkParam) const {
    TVLog("PushDataInterSegment — event={} network={} isServerSidePush={}", eventName, networkParam,
          BoolText(isServerSidePush));
    // Tests only the push switch, so this event may be recorded before analytics has started, when
    // the other events are still held back.
    if (!isServerSidePush) {
        TVWarn("PushDataInterSegment — isServerSidePush=false");
        return;
    }
    TVLog("Record {} → network={}", eventName, networkParam);
    TallyvaneTracker::Record(eventName, {{"network", networkParam}});
}

void FirebaseEventParameter::OnAppPause(bool paused) {
    if (paused) {
        SavePendingExitGame();
    } else {
        ResolvePendingExitGame();
    }
}

void FirebaseEventParameter::SavePendingExitGame() {
    // A level that was won or lost has had its end recorded; one more would report it given up.
    if (!_levelUnderWay) {
        TVLog("OnApplicationPause(true) — no active level, skip exitgame tracking");
        return;
    }
    _backgroundTime = LocalNow();
    _pendingExitGame = true;
    // Refreshed before saving, because the saved attempt is all that the next run will know if
    // this one never resumes.
    _attempt.playType = CurrentPlayType();
    // The members serve a resume within this run, and the saved copy serves the next run if the
    // process ends in the background.
    PendingExitGame{_attempt, _backgroundTime}.Save();
    TVLog("OnApplicationPause(true) — pendingExitGame saved, level={} at {}", _attempt.level,
          TimeOfDay(_backgroundTime));
}

void FirebaseEventParameter::ResolvePendingExitGame() {
    if (!_pendingExitGame) {
        TVLog("OnApplicationPause(false) — no pending exitgame");
    } else if (StayedAwayTooLong("OnApplicationPause(false)", _backgroundTime)) {
        TVLog("→ Timeout exceeded, calling EndLevel(exitgame)");
        // `EndLevel` clears the pending exit itself, so both this branch and the one below leave
        // nothing pending. After 20 minutes away the level is reported as given up; after 5 it
        // simply goes on.
        EndLevel("exitgame");
    } else {
        ClearPendingExitGame();
    }
}

// The flag and the saved copy go together. With only the flag cleared, the next run would find the
// saved copy and could report a level that the player had come back to.
void FirebaseEventParameter::ClearPendingExitGame() {
    _pendingExitGame = false;
    PendingExitGame::Clear();
}

void FirebaseEventParameter::CheckPendingExitGame() {
    if (!PendingExitGame::IsSaved()) {
        TVLog("CheckPendingExitGame — no pending exit found");
        return;
    }
    const PendingExitGame saved = PendingExitGame::Load();
    // Zero means that no usable time was saved. Taken as a real time, it would look like an
    // enormous absence and report a false exit.
    if (saved.backgroundTime == LocalTicks::zero()) {
        TVWarn("CheckPendingExitGame — bgTicks=0, clearing");
        ClearPendingExitGame();
    } else if (StayedAwayTooLong("CheckPendingExitGame", saved.backgroundTime)) {
        TVLog("CheckPendingExitGame — restoring {}, starting coroutine", Summary(saved.attempt));
        // The saved copy is not cleared yet; the routine does that after its wait. If the app
        // closes during the wait, the next run finds the exit again.
        StartRoutine(SendPendingExitGameWhenReady(saved.attempt));
    } else {
        ClearPendingExitGame();
    }
}

// The attempt travels with the routine, apart from `_attempt`: a level started during the wait must not be reported in
// its place, and a pause before this run's first level must not save it a second time.
Routine FirebaseEventParameter::SendPendingExitGameWhenReady(LevelAttempt attempt) {
    TVLog("SendPendingExitGameWhenReady — waiting for firebaseInitialized (max 10s)");
    double waited = 0;
    // The first test comes before any wait, so nothing is delayed when analytics is already up.
    // `waited` adds up the steps asked for, not measured time.
    while (!AnalyticsStarted() && waited < ReadyWaitLimit) {
        co_await engine::Seconds(ReadyWaitStep);
        waited += ReadyWaitStep;
    }
    // Cleared whatever follows: a report that was sent is not repeated by the next run, and one
    // that is abandoned below is not tried again.
    PendingExitGame::Clear();

    if (!AnalyticsStarted()) {
        TVWarn("SendPendingExitGameWhenReady — firebaseInitialized=false after {}s wait, aborting", waited);
    } else if (!isServerSidePush) {
        TVWarn("SendPendingExitGameWhenReady — isServerSidePush=false, aborting");
    } else {
        // Runs from the level's start in the earlier run to this moment, so it includes the time
        // away and the wait above.
        const std::int64_t durationMs = MillisecondsSince(attempt.startTime);
        TVLog(
            "Record level_end [exitgame from prev session] → level={} play_type={} duration={}ms play_index={} "
            "lose_index={}",
            attempt.level, attempt.playType, durationMs, attempt.playIndex, attempt.loseIndex);
        // Goes round `EndLevel`, which works on this run's `_attempt` and would clear this run's
        // pending exit.
        RecordLevelEnd(attempt, durationMs, "exitgame");
    }
}

}  // namespace game
