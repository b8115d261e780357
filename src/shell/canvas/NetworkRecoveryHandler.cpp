/*
 * Starts a new remote configuration fetch when the no-internet popup reports that it has closed,
 * and waits a limited time for the result. The flag keeps a second closing during that wait from
 * starting another fetch.
 */
#include "shell/canvas/NetworkRecoveryHandler.h"

#include "core/config/RemoteConfig.h"
#include "core/events/GameEventBus.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<NetworkRecoveryHandler>("NetworkRecoveryHandler");

constexpr int FetchSeconds = 10;

}  // namespace

void NetworkRecoveryHandler::OnEnabled() {
    Listen(GameEventBus::OnNoInternetHidden(), &NetworkRecoveryHandler::OnNetworkRestored);
}

void NetworkRecoveryHandler::OnNetworkRestored() {
    if (!_isRecovering) {
        StartRoutine(IE_RecoverAll());
    }
}

Routine NetworkRecoveryHandler::IE_RecoverAll() {
    _isRecovering = true;
    Log::Info("[NetworkRecovery] Starting recovery sequence...");
    // Clears the earlier attempt before the new request is made.
    RemoteConfig::Instance().ResetForRetry();
    RemoteConfig::Instance().CheckRemoteConfigValues();

    const double start = Time().time();
    co_await RemoteConfig::WaitForFetch(FetchSeconds);
    // The wait can end by success or by timeout, so the flag tells which; both ways lead to the
    // reset below, which lets a later closing try again.
    if (RemoteConfig::Instance().isFetchDone) {
        Log::Info("[NetworkRecovery] RemoteConfig ready after {:.1f}s.", Time().time() - start);
    } else {
        Log::Warning("[NetworkRecovery] RemoteConfig timeout after {}s — partial recovery.", FetchSeconds);
    }
    _isRecovering = false;
    Log::Info("[NetworkRecovery] Recovery sequence complete.");
}

}  // namespace game
