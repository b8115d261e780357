/*
 * Registers a component type that adds no fields or methods.
 */
#include "shell/startup/AppBootstrap.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<AppBootstrap>("AppBootstrap");

}  // namespace
}  // namespace game
