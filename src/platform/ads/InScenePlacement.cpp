/*
 * Passes clicks on in-scene placements to the current ad SDK, and keeps three one-way flags that
 * the SDK sets through the Mark methods.
 */
#include "platform/ads/InScenePlacement.h"

#include "engine/assets/Fields.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "platform/ads/InSceneAdsSdk.h"

namespace platform {
namespace {

const auto registered = engine::ComponentType<InScenePlacement>("InScenePlacement");

}  // namespace

void InScenePlacement::Describe(engine::Fields& fields) { fields("id", id); }

void InScenePlacement::ClickOn(const engine::Object& object) {
    if (InScenePlacement* placement = object.GetComponent<InScenePlacement>()) {
        InSceneAdsSdk::Current().Click(*placement);
    }
}

// The flag is set before the event goes out, so a listener already sees IsRegistered() as true,
// and a second call raises nothing.
void InScenePlacement::MarkRegistered() {
    if (!std::exchange(_registered, true)) {
        OnRegistered.Raise(*this);
    }
}

void InScenePlacement::MarkFailed() {
    if (!std::exchange(_failed, true)) {
        OnRegisterFailed.Raise(*this);
    }
}

void InScenePlacement::MarkActivated() {
    if (!std::exchange(_activated, true)) {
        OnActivated.Raise(*this);
    }
}

}  // namespace platform
