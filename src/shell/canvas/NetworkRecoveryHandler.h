#pragma once

#include "core/Engine.h"

namespace game {

/// Fetches the remote configuration afresh whenever the no-internet popup closes.
class NetworkRecoveryHandler : public engine::Component {
protected:
    void OnEnabled() override;

private:
    void OnNetworkRestored();
    Routine IE_RecoverAll();

    bool _isRecovering = false;
};

}  // namespace game
