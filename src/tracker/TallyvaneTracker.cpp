#include "tracker/TallyvaneTracker.h"

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include <fmt/core.h>

#include "engine/assets/Preferences.h"
#include "engine/base/Log.h"
#include "engine/net/HttpClient.h"
#include "engine/scene/MainThreadQueue.h"
#include "engine/scene/Object.h"
#include "engine/scene/World.h"
#include "platform/device/Device.h"
#include "tracker/AppInfoUtil.h"
#include "tracker/CountryLookup.h"
#include "tracker/DeviceUtil.h"
#include "tracker/SessionUtil.h"
#include "tracker/StaticEventFieldsUtil.h"
#include "tracker/TallyvaneAutoTracker.h"
#include "tracker/TallyvaneHost.h"

namespace tracker {

using engine::Log;

struct TallyvaneTracker::State {
    std::unique_ptr<Tracker> instance;
    engine::Ref<TallyvaneHost> host;
    engine::Ref<TallyvaneAutoTracker> autoTracker;
    std::vector<PendingEvent> pendingEvents;
    std::int64_t pendingEventsDropped = 0;
    bool pendingExceptionLogTrackingEnabled = false;
    bool isIpCountryFetchInProgress = false;
    std::atomic<std::int64_t> lastPriorityFollowupFlushMs = 0;
    std::thread::id mainThread = std::this_thread::get_id();
    std::shared_ptr<engine::MainThreadQueue> mainThreadQueue = engine::CurrentWorld().mainThread();

    Lock initLock;
    Lock pendingLock;
    Lock recordOpLock;
    Lock ipCountryLock;

    State() { pendingEvents.reserve(64); }
};

namespace {

constexpr int PayloadTooLarge = 413;

bool IsDelivered(const engine::HttpResponse& response) {
    return response.status >= 200 && response.status <= 299 && response.result == engine::HttpResult::Success;
}

bool IsReservedCommonKey(std::string_view key) {
    return SameName(key, "sdk_ver") || SameName(key, "appid") || SameName(key, "platform");
}

template <class Step>
void Swallowing(Step step) {
    try {
        step();
    } catch (const std::exception&) {
        // Each of these is tried again by a later flush or save.
    }
}

std::string NewGuid() {
    std::random_device entropy;
    std::uniform_int_distribution<int> nibble(0, 15);
    std::string guid;
    for (int i = 0; i < 32; ++i) {
        int digit = nibble(entropy);
        if (i == 12) {
            digit = 4;  // The version of a random id.
        } else if (i == 16) {
            digit = 8 + digit % 4;
        }
        guid += "0123456789abcdef"[digit];
        if (i == 7 || i == 11 || i == 15 || i == 19) {
            guid += '-';
        }
    }
    return guid;
}

}  // namespace

TallyvaneTracker::State& TallyvaneTracker::Current() { return engine::PerWorld<State>(); }

TallyvaneTracker::Tracker::Tracker(std::string baseUrl, std::string apiKey)
    : TallyvaneTrackerInternal(FlushIntervalSeconds, engine::CurrentWorld().options().dataFolder),
      _baseUrl(std::move(baseUrl)),
      _apiKey(std::move(apiKey)) {}

engine::Task<PushOutcome> TallyvaneTracker::Tracker::Send(std::string payload, std::int64_t ts,
                                                          std::function<void()> onDelivered) {
    std::optional<engine::HttpCall> call;
    try {
        engine::HttpRequest request{.url = _baseUrl,
                                    .headers = {{"Content-Type", "application/x-ndjson"},
                                                {"X-API-KEY", _apiKey},
                                                {"X-TIMESTAMP-MILLIS", std::to_string(ts)}},
                                    .body = std::move(payload),
                                    .timeoutSeconds = PushTimeoutSeconds};
        // The answer may be taken in the background, where this routine waits until the app comes back, or for good.
        auto onAnswer = [onDelivered = std::move(onDelivered)](const engine::HttpResponse& response) {
            if (!IsDelivered(response)) {
                return;
            }
            try {
                onDelivered();
            } catch (const std::exception& failure) {
                Log::Error("[Tallyvane] Error processing response: {}", failure.what());
            }
        };
        call.emplace(engine::PerWorld<engine::HttpClient>().Send(std::move(request), std::move(onAnswer)));
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error creating request: {}", failure.what());
        co_return PushOutcome::Failed;
    }
    co_await *call;
    try {
        const engine::HttpResponse& response = call->response();
        if (IsDelivered(response)) {
            co_return PushOutcome::Delivered;
        }
        Log::Warning("[Tallyvane] Send failed: result={}, http={}, err={}", engine::ResultName(response.result),
                     response.status, response.error);
        co_return response.status == PayloadTooLarge ? PushOutcome::TooLarge : PushOutcome::Failed;
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error processing response: {}", failure.what());
        co_return PushOutcome::Failed;
    }
}

bool TallyvaneTracker::IsStarted() {
    const State* state = engine::CurrentWorld().Find<State>();
    return state != nullptr && state->instance != nullptr;
}

TallyvaneTracker::Tracker* TallyvaneTracker::Instance() {
    const State* state = engine::CurrentWorld().Find<State>();
    return state != nullptr ? state->instance.get() : nullptr;
}

Lock& TallyvaneTracker::RecordLock() { return Current().recordOpLock; }

std::size_t TallyvaneTracker::PendingCount() {
    State& state = Current();
    const Guard guard(state.pendingLock);
    return state.pendingEvents.size();
}

std::int64_t TallyvaneTracker::PendingDropped() {
    State& state = Current();
    const Guard guard(state.pendingLock);
    return state.pendingEventsDropped;
}

void TallyvaneTracker::EnsureHost() {
    State& state = Current();
    if (state.host) {
        return;
    }
    try {
        engine::Object& object = engine::CreateObject("TallyvaneHost");
        object.KeepAcrossScenes();
        state.host = object.AddComponent<TallyvaneHost>();
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Failed to create TallyvaneHost: {}", failure.what());
    }
}

void TallyvaneTracker::EnsureAutoTracker() {
    State& state = Current();
    if (state.autoTracker) {
        return;
    }
    try {
        engine::Object& object = engine::CreateObject("TallyvaneAutoTracker");
        object.KeepAcrossScenes();
        state.autoTracker = object.AddComponent<TallyvaneAutoTracker>();
        state.autoTracker->Initialize();
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error initializing auto tracker: {}", failure.what());
    }
}

void TallyvaneTracker::Init(std::string_view baseUrl, std::string_view apiKey) {
    State& state = Current();
    const Guard guard(state.initLock);
    if (baseUrl.empty() || apiKey.empty()) {
        Log::Error("[Tallyvane] Init failed: baseUrl or apiKey is empty.");
        return;
    }
    try {
        // Whatever records from another thread later finds these made.
        (void)engine::Prefs();
        (void)platform::Device::Current();
        (void)engine::PerWorld<engine::HttpClient>();
        if (!state.instance) {
            state.instance = std::make_unique<Tracker>(std::string(baseUrl), std::string(apiKey));
        }
        EnsureHost();
        state.instance->SetCommonProperty("appid", platform::Device::Current().app().identifier);
        state.instance->SetCommonProperty("platform", AppInfoUtil::GetNormalizedPlatform());
        CreateUserPseudoId();
        TryInitCommonProperties();
        SetCountryToCommonProperties(std::nullopt);
        SetIPCountryToCommonProperties();
        const bool hadAutoTracker = static_cast<bool>(state.autoTracker);
        EnsureAutoTracker();
        if (state.pendingExceptionLogTrackingEnabled && state.autoTracker) {
            state.autoTracker->EnableExceptionLogTracking();
        }
        Swallowing([hadAutoTracker] { SessionUtil::ReplayPendingSessionStartsNow(hadAutoTracker); });
        Swallowing([] { TallyvaneAutoTracker::TryReplayFirstOpenNow(); });
        StartFlushLoop();
        DrainPendingEvents();
        std::int64_t dropped = 0;
        {
            const Guard pendingGuard(state.pendingLock);
            dropped = std::exchange(state.pendingEventsDropped, 0);
        }
        if (dropped > 0) {
            Record("sdk_preinit_events_dropped",
                   Value{{"dropped_count", dropped}, {"drop_reason", "preinit_queue_cap"}});
        }
        if (state.host) {
            state.host->RunDelayed(500, [] {
                Swallowing([] { SessionUtil::FlushPrefs(); });
                Swallowing([] { FlushNow(); });
            });
        }
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in Init: {}", failure.what());
    }
}

void TallyvaneTracker::TryInitCommonProperties() {
    try {
        Value defaults = Value::object();
        try {
            defaults["device"] = DeviceUtil::GetDeviceInfo();
        } catch (const std::exception& failure) {
            Log::Warning("[Tallyvane] Error getting device info: {}", failure.what());
        }
        try {
            const Value app = AppInfoUtil::GetAppInfo();
            for (const auto& [key, value] : app.items()) {
                defaults[key] = value;
            }
        } catch (const std::exception& failure) {
            Log::Warning("[Tallyvane] Error getting app info: {}", failure.what());
        }
        if (const std::string id = StaticEventFieldsUtil::GetUserPseudoId(); !id.empty()) {
            defaults["user_pseudo_id"] = id;
        }
        defaults["sdk_ver"] = SDK_VERSION;
        defaults["sdk_ver_num"] = SDK_VERSION_NUMBER;
        Current().instance->MergeCommonProperties(defaults);
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in TryInitCommonProperties: {}", failure.what());
    }
}

void TallyvaneTracker::CreateUserPseudoId() {
    try {
        std::string stored;
        try {
            stored = engine::Prefs().GetString(StaticEventFieldsUtil::UserPseudoIdKey);
        } catch (const std::exception& failure) {
            Log::Warning("[Tallyvane] Error reading cached user_pseudo_id: {}", failure.what());
        }
        if (!stored.empty()) {
            StaticEventFieldsUtil::SetUserPseudoId(stored);
            return;
        }
        if (!StaticEventFieldsUtil::SetUserPseudoId("tv-" + NewGuid())) {
            Log::Warning("[Tallyvane] Error saving user_pseudo_id: the preferences could not be written");
        }
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in CreateUserPseudoId: {}", failure.what());
        try {
            std::random_device entropy;
            const int number = std::uniform_int_distribution<int>(100000, 999998)(entropy);
            StaticEventFieldsUtil::SetUserPseudoId(fmt::format("tv-fallback-{}-{}", NowMillis(), number));
        } catch (const std::exception&) {
            // The last resort counts ticks of a tenth of a microsecond since the year 1.
            constexpr std::int64_t TicksAtUnixEpoch = 621355968000000000;
            Swallowing([] {
                StaticEventFieldsUtil::SetUserPseudoId(
                    fmt::format("tv-emergency-{}", TicksAtUnixEpoch + NowMillis() * 10000));
            });
        }
    }
}

void TallyvaneTracker::SetCountryToCommonProperties(const std::optional<std::string>& localeCountryCode) {
    if (!IsStarted()) {
        return;
    }
    try {
        std::string code = CountryLookup::NormalizeCountryCode(
            localeCountryCode ? *localeCountryCode : CountryLookup::GetLocaleCountryCode());
        if (code.empty()) {
            code = CountryLookup::GetCultureCountryCode();
        }
        Current().instance->SetCommonProperty("geo.country", code);
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Error setting country: {}", failure.what());
    }
}

void TallyvaneTracker::SetIPCountryToCommonProperties() {
    if (!IsStarted()) {
        return;
    }
    State& state = Current();
    {
        const Guard guard(state.ipCountryLock);
        if (state.isIpCountryFetchInProgress) {
            return;
        }
        state.isIpCountryFetchInProgress = true;
    }
    try {
        EnsureHost();
        state.host->Run(CountryLookup::FetchIpCountry());
    } catch (const std::exception& failure) {
        EndIpCountryFetch();
        Log::Warning("[Tallyvane] Error scheduling IP country fetch: {}", failure.what());
    }
}

void TallyvaneTracker::EndIpCountryFetch() {
    if (engine::World* world = &engine::CurrentWorld(); world->Find<State>() != nullptr) {
        State& state = Current();
        const Guard guard(state.ipCountryLock);
        state.isIpCountryFetchInProgress = false;
    }
}

Value TallyvaneTracker::WithTrackerKeys(const Value& eventParams) {
    Value parameters = eventParams.is_object() ? eventParams : Value::object();
    if (const std::string id = StaticEventFieldsUtil::GetUserPseudoId(); !id.empty()) {
        parameters["user_pseudo_id"] = id;
    }
    parameters["sdk_ver"] = SDK_VERSION;
    parameters["sdk_ver_num"] = SDK_VERSION_NUMBER;
    return parameters;
}

void TallyvaneTracker::BufferBeforeInit(std::string_view eventName, const Value& eventParams) {
    State& state = Current();
    const Guard guard(state.pendingLock);
    const int level = PriorityLevel(eventName);
    const std::size_t count = state.pendingEvents.size();
    if (count >= MAX_PENDING_EVENTS && !(level > 0 && count < MAX_PENDING_EVENTS_WITH_CRITICAL)) {
        auto victim = std::ranges::find_if(state.pendingEvents,
                                           [](const PendingEvent& event) { return PriorityLevel(event.name) == 0; });
        if (victim == state.pendingEvents.end() && level > 0) {
            for (int lower = 1; lower <= level && victim == state.pendingEvents.end(); ++lower) {
                victim = std::ranges::find_if(state.pendingEvents, [lower](const PendingEvent& event) {
                    return PriorityLevel(event.name) == lower;
                });
            }
        }
        ++state.pendingEventsDropped;
        if (victim == state.pendingEvents.end()) {
            if (level == 0) {
                Log::Warning("[Tallyvane] Pre-init queue full. Dropping non-critical '{}'.", eventName);
            } else {
                Log::Warning("[Tallyvane] Pre-init queue full of higher-priority critical events. Dropping '{}'.",
                             eventName);
            }
            return;
        }
        state.pendingEvents.erase(victim);
    }
    state.pendingEvents.push_back(
        {std::string(eventName), eventParams.is_null() ? std::nullopt : std::optional<Value>(eventParams)});
    Log::Warning("[Tallyvane] Record('{}') called before Init — buffered.", eventName);
}

void TallyvaneTracker::CatchUpWithTheReturn(State& state) {
    if (state.autoTracker && std::this_thread::get_id() == state.mainThread) {
        state.autoTracker->CatchUpWithTheReturn();
    }
}

void TallyvaneTracker::CatchUpWithTheLeave() {
    try {
        if (const State& state = Current(); state.autoTracker) {
            state.autoTracker->CatchUpWithTheLeave();
        }
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Error catching up with the pause: {}", failure.what());
    }
}

void TallyvaneTracker::Record(std::string_view eventName, const Value& eventParams) {
    if (eventName.empty()) {
        return;
    }
    try {
        State& state = Current();
        if (!state.instance) {
            BufferBeforeInit(eventName, eventParams);
            return;
        }
        CatchUpWithTheReturn(state);
        const Value parameters = WithTrackerKeys(eventParams);
        bool priority = false;
        {
            const Guard guard(state.recordOpLock);
            state.instance->Record(eventName, parameters);
            priority = state.instance->LastRecordWasPriority();
        }
        FlushIfPriority(priority);
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in Record: {}", failure.what());
    }
}

bool TallyvaneTracker::AutoRecord(std::string_view eventName, std::int64_t eventTs, const Value& eventParams,
                                  bool& wasDurable) {
    wasDurable = false;
    try {
        State& state = Current();
        if (!state.instance) {
            return false;
        }
        const Value parameters = WithTrackerKeys(eventParams);
        bool accepted = false;
        bool priority = false;
        {
            const Guard guard(state.recordOpLock);
            state.instance->AutoRecord(eventName, eventTs, parameters);
            accepted = state.instance->LastRecordAccepted();
            wasDurable = state.instance->LastRecordDurable();
            priority = state.instance->LastRecordWasPriority();
        }
        FlushIfPriority(priority);
        return accepted;
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in AutoRecord: {}", failure.what());
        return false;
    }
}

void TallyvaneTracker::RecordWithTiming(std::string_view eventName, const Value& eventParams,
                                        const std::string& timingProp, const std::string& startEvent) {
    try {
        State& state = Current();
        if (!state.instance) {
            Record(eventName, eventParams);
            return;
        }
        CatchUpWithTheReturn(state);
        bool priority = false;
        {
            const Guard guard(state.recordOpLock);
            state.instance->RecordWithTiming(eventName, WithTrackerKeys(eventParams), timingProp, startEvent);
            priority = state.instance->LastRecordWasPriority();
        }
        FlushIfPriority(priority);
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in RecordWithTiming: {}", failure.what());
    }
}

void TallyvaneTracker::SetCommonProperty(std::string_view key, const Value& value) {
    try {
        State& state = Current();
        if (!state.instance || key.empty() || IsReservedCommonKey(key)) {
            return;
        }
        state.instance->SetCommonProperty(std::string(key), value);
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in SetCommonProperty: {}", failure.what());
    }
}

void TallyvaneTracker::SetCommonProperties(const Value& commonProperties) {
    try {
        State& state = Current();
        if (!state.instance) {
            return;
        }
        Value properties = Value::object();
        if (commonProperties.is_object()) {
            for (const auto& [key, value] : commonProperties.items()) {
                if (!key.empty() && !IsReservedCommonKey(key)) {
                    properties[key] = value;
                }
            }
        }
        if (const std::string id = StaticEventFieldsUtil::GetUserPseudoId(); !id.empty()) {
            properties["user_pseudo_id"] = id;
        }
        properties["sdk_ver"] = SDK_VERSION;
        properties["sdk_ver_num"] = SDK_VERSION_NUMBER;
        state.instance->SetCommonProperties(properties);
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error in SetCommonProperties: {}", failure.what());
    }
}

void TallyvaneTracker::EnableExceptionLogTracking() {
    try {
        State& state = Current();
        state.pendingExceptionLogTrackingEnabled = true;
        if (!state.instance) {
            return;
        }
        EnsureAutoTracker();
        if (state.autoTracker) {
            state.autoTracker->EnableExceptionLogTracking();
        }
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error enabling exception log tracking: {}", failure.what());
    }
}

void TallyvaneTracker::DisableExceptionLogTracking() {
    try {
        State& state = Current();
        state.pendingExceptionLogTrackingEnabled = false;
        if (state.autoTracker) {
            state.autoTracker->DisableExceptionLogTracking();
        }
    } catch (const std::exception& failure) {
        Log::Error("[Tallyvane] Error disabling exception log tracking: {}", failure.what());
    }
}

void TallyvaneTracker::FlushNow() {
    try {
        State& state = Current();
        if (!state.instance) {
            return;
        }
        // Routines belong to the main thread; a record from another one flushes in the next frame.
        if (std::this_thread::get_id() != state.mainThread) {
            state.mainThreadQueue->Post([] { FlushNow(); });
            return;
        }
        EnsureHost();
        state.host->Run(state.instance->Flush());
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] FlushNow error: {}", failure.what());
    }
}

void TallyvaneTracker::FlushIfPriority(bool isPriorityEvent) {
    if (!isPriorityEvent) {
        return;
    }
    try {
        Log::Info("[Tallyvane] Priority event recorded — triggering immediate flush.");
        Swallowing([] { SessionUtil::FlushPrefs(); });
        FlushNow();
        State& state = Current();
        const std::int64_t now = NowMillis();
        if (now - state.lastPriorityFollowupFlushMs < PRIORITY_FOLLOWUP_FLUSH_COOLDOWN_MS) {
            return;
        }
        state.lastPriorityFollowupFlushMs = now;
        if (std::this_thread::get_id() != state.mainThread) {
            state.mainThreadQueue->Post([] {
                Current().host->RunDelayed(static_cast<int>(PRIORITY_FOLLOWUP_FLUSH_DELAY_MS), [] {
                    Swallowing([] { SessionUtil::FlushPrefs(); });
                    Swallowing([] { FlushNow(); });
                });
            });
            return;
        }
        EnsureHost();
        state.host->RunDelayed(static_cast<int>(PRIORITY_FOLLOWUP_FLUSH_DELAY_MS), [] {
            Swallowing([] { SessionUtil::FlushPrefs(); });
            Swallowing([] { FlushNow(); });
        });
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] FlushIfPriority error: {}", failure.what());
    }
}

void TallyvaneTracker::StartFlushLoop() {
    try {
        State& state = Current();
        if (!state.instance) {
            return;
        }
        EnsureHost();
        Tracker* tracker = state.instance.get();
        state.host->StartFlushLoop([tracker] { return tracker->Flush(); }, tracker->flushIntervalSecs());
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] StartFlushLoop error: {}", failure.what());
    }
}

void TallyvaneTracker::DisposeInternal() {
    State& state = Current();
    try {
        if (state.instance) {
            state.instance->Dispose();
        }
    } catch (const std::exception& failure) {
        Log::Warning("[Tallyvane] Dispose error: {}", failure.what());
    }
    if (state.host) {
        state.host->StopFlushLoop();
    }
}

void TallyvaneTracker::DrainPendingEvents() {
    State& state = Current();
    std::vector<PendingEvent> taken;
    {
        const Guard guard(state.pendingLock);
        taken.swap(state.pendingEvents);
    }
    for (const PendingEvent& event : taken) {
        Swallowing([&event] { Record(event.name, event.parms.value_or(Value())); });
    }
}

engine::Routine TallyvaneTracker::RunCoroutineSafely(engine::Routine routine,
                                                     std::function<void(const std::exception&)> onError) {
    try {
        co_await std::move(routine);
    } catch (const std::exception& failure) {
        try {
            onError(failure);
        } catch (const std::exception&) {
            // The wrapper's own report may not fail the routine either.
        }
    }
}

}  // namespace tracker
