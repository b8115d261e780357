/*
 * Registers Click by name and, while enabled, forwards it to the shared placement click, which
 * ignores an object without a placement.
 */
#include "platform/ads/UiClickablePlacement.h"

#include "engine/scene/ComponentType.h"
#include "platform/ads/InScenePlacement.h"

namespace platform {
namespace {

const auto registered =
    engine::ComponentType<UiClickablePlacement>("UiClickablePlacement").Method("Click", &UiClickablePlacement::Click);

}  // namespace

void UiClickablePlacement::Click() {
    if (IsActiveAndEnabled()) {
        InScenePlacement::ClickOn(object());
    }
}

}  // namespace platform
