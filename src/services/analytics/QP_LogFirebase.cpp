// PROVISIONAL: it starts no service yet.
#include "services/analytics/QP_LogFirebase.h"

#include "core/config/RemoteConfig.h"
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
    }
}

void QP_LogFirebase::OnCreated() {
    PerWorld<Ref<QP_LogFirebase>>() = this;
    object().KeepAcrossScenes();
    _eventParameter = object().GetComponent<FirebaseEventParameter>();
}

void QP_LogFirebase::OnFirstFrame() {
    inited = true;
    RemoteConfig::Instance().CheckRemoteConfigValues();
}

}  // namespace game
