// Both kinds of clickable placement hand the click to the SDK, which opens the page of the ad on their object.
#include "engine/scene/ComponentType.h"
#include "engine/scene/Object.h"
#include "platform/ads/InSceneAdsSdk.h"
#include "platform/ads/InScenePlacement.h"
#include "platform/ads/UiClickablePlacement.h"
#include "platform/ads/WorldClickablePlacement.h"

namespace platform {
namespace {

const auto worldRegistered = engine::ComponentType<WorldClickablePlacement>("WorldClickablePlacement");
const auto uiRegistered =
    engine::ComponentType<UiClickablePlacement>("UiClickablePlacement").Method("Click", &UiClickablePlacement::Click);

void OpenAdOf(const engine::Component& clickable) {
    if (InScenePlacement* placement = clickable.object().GetComponent<InScenePlacement>()) {
        InSceneAdsSdk::Current().Click(*placement);
    }
}

}  // namespace

void WorldClickablePlacement::OnPress() { OpenAdOf(*this); }

void UiClickablePlacement::Click() {
    if (IsActiveAndEnabled()) {
        OpenAdOf(*this);
    }
}

}  // namespace platform
