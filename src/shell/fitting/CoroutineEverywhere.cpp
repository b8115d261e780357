/*
 * Keeps one live host per world: Instance() creates it on demand, and OnCreated() records it or
 * destroys a surplus copy.
 */
#include "shell/fitting/CoroutineEverywhere.h"

namespace game {

CoroutineEverywhere& CoroutineEverywhere::Instance() {
    Hosts& hosts = PerWorld<Hosts>();
    if (!hosts.instance) {
        hosts.instance = engine::CreateObject("CoroutineEverywhere").AddComponent<CoroutineEverywhere>();
    }
    return *hosts.instance;
}

void CoroutineEverywhere::OnCreated() {
    Hosts& hosts = PerWorld<Hosts>();
    ++hosts.existingInstances;
    // A replacement made after the old host has gone passes, because the reference is then empty
    // even though the count is 2.
    if (hosts.instance && hosts.existingInstances >= 2) {
        --hosts.existingInstances;
        object().Destroy();
        return;
    }
    hosts.instance = *this;
}

}  // namespace game
