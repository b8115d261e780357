#pragma once

#include "core/Engine.h"

namespace game {

/// Marks the first scene. The start-up itself is the work of `PanelLoadingStartGame`.
class AppBootstrap : public engine::Component {};

}  // namespace game
