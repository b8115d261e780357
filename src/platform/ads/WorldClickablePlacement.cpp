/*
 * Turns a press on the object's colliders into the same SDK click that canvas placements use, with
 * no enabled check here.
 */
#include "platform/ads/WorldClickablePlacement.h"

#include "engine/scene/ComponentType.h"
#include "platform/ads/InScenePlacement.h"

namespace platform {
namespace {

const auto registered = engine::ComponentType<WorldClickablePlacement>("WorldClickablePlacement");

}  // namespace

void WorldClickablePlacement::OnPress() { InScenePlacement::ClickOn(object()); }

}  // namespace platform
