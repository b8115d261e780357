/*
 * Brings up the analytics SDK in asynchronous steps and sends name-only events. OnCreated
 * publishes the component as the world's instance, OnFirstFrame has the SDK check its
 * dependencies, and a positive answer starts the StartUp routine. StartUp settles the user and
 * pseudo ids before it raises firebaseInitialized, which LogEventWithString tests, so an event
 * sent through it earlier is dropped, not queued. The level events go through ActionHelper instead
 * and need an instance only for its prefixes.
 */
#include "services/analytics/QP_LogFirebase.h"

#include "core/config/RemoteConfig.h"
#include "engine/assets/Preferences.h"
#include "platform/device/Device.h"
#include "services/ads/ActionHelper.h"
#include "services/analytics/FirebaseEventParameter.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<QP_LogFirebase>("QP_LogFirebase");

}  // namespace

QP_LogFirebase* QP_LogFirebase::Instance() { return PerWorld<Ref<QP_LogFirebase>>().get(); }

FirebaseEventParameter* QP_LogFirebase::eventParameter() const { return _eventParameter.get(); }

void QP_LogFirebase::LogEventWithString(const std::string& eventName) const {
    if (firebaseInitialized) {
        Log::Info("[LogFB] - {}", eventName);
        platform::AnalyticsSdk::Current().LogEvent(eventName);
    }
}

// The prefixes are instance fields, so static callers pass a pointer to member that is resolved
// here once an instance is known. The number is padded to three digits: level 7 gives
// "level_start_007", while 1234 keeps its four.
void QP_LogFirebase::LogLevelEvent(const std::string QP_LogFirebase::*prefix, int level) {
    if (const QP_LogFirebase* self = Instance()) {
        ActionHelper::LogEvent(fmt::format("{}{:03}", self->*prefix, level), true);
    }
}

void QP_LogFirebase::TimeDoneAllLevel(int time) {
    if (const QP_LogFirebase* self = Instance()) {
        ActionHelper::LogEvent(fmt::format("{}{}", self->time_done_all_level_, time), true);
    }
}

void QP_LogFirebase::LevelStart(int level) { LogLevelEvent(&QP_LogFirebase::level_start_, level); }
void QP_LogFirebase::LevelWin(int level) { LogLevelEvent(&QP_LogFirebase::level_win_, level); }
void QP_LogFirebase::LevelFail(int level) { LogLevelEvent(&QP_LogFirebase::level_fail_, level); }
void QP_LogFirebase::LevelReplay(int level) { LogLevelEvent(&QP_LogFirebase::level_replay_, level); }

void QP_LogFirebase::OnCreated() {
    PerWorld<Ref<QP_LogFirebase>>() = this;
    object().KeepAcrossScenes();
    if (!_eventParameter) {
        _eventParameter = object().GetComponent<FirebaseEventParameter>();
    }
}

void QP_LogFirebase::OnFirstFrame() {
    // The component may be gone by the time the answer comes, so the callback holds a Ref and
    // tests it before touching anything.
    platform::AnalyticsSdk::Current().CheckAndFixDependencies([self = Ref(this)](platform::DependencyStatus status) {
        if (!self) {
            return;
        }
        self->dependencyStatus = status;
        if (status == platform::DependencyStatus::Available) {
            self->inited = true;
            self->StartRoutine(self->StartUp());
        } else {
            Log::Error("Could not resolve all Firebase dependencies: {}", platform::StatusName(status));
        }
    });
}

Routine QP_LogFirebase::StartUp() {
    platform::AnalyticsSdk& analytics = platform::AnalyticsSdk::Current();
    analytics.SetAnalyticsCollectionEnabled(true);
    analytics.SetUserId(platform::Device::Current().facts().uniqueIdentifier);
    analytics.SetSessionTimeout(SessionTimeout);

    engine::Preferences& prefs = engine::Prefs();
    // A cached id spares the request and the wait, so the SDK is asked only until a non-empty id
    // has been stored.
    if (std::string cached = prefs.GetString(PseudoIdKey, ""); !cached.empty()) {
        if (_eventParameter) {
            _eventParameter->SetUserPseudoId(std::move(cached));
        }
    } else {
        // The task lives in the coroutine's frame, which keeps the reference captured by the
        // lambda valid across the wait.
        const std::shared_ptr<const platform::AnalyticsTask> request = analytics.GetAnalyticsInstanceId();
        const auto completed = [&request] { return request->completed; };
        co_await engine::Until(completed);
        // A failed or empty answer stores nothing, so the next run asks again; this run goes on
        // without a pseudo id.
        if (request->failed) {
            Log::Warning("[Firebase] GetAnalyticsInstanceId failed: {}", request->error);
        } else if (!request->result.empty()) {
            prefs.SetString(PseudoIdKey, request->result);
            prefs.Save();
            if (_eventParameter) {
                _eventParameter->SetUserPseudoId(request->result);
            }
        }
    }

    // Raised before the recorder is called, so that whatever it sends through LogEventWithString
    // gets past the test there.
    firebaseInitialized = true;
    if (_eventParameter) {
        _eventParameter->StartInitTallyvane();
        _eventParameter->SetPlayerProperties(true);
        _eventParameter->FlushPendingLoadingStart();
    }
    RemoteConfig::Instance().CheckRemoteConfigValues();
}

}  // namespace game
