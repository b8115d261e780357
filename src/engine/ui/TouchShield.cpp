/*
 * Asks the input for a shield when enabled, handing it WhileEnabled() as its term.
 */
#include "engine/ui/TouchShield.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/Input.h"

namespace engine {
namespace {

const auto registered = ComponentType<TouchShield>("TouchShield");

}  // namespace

void TouchShield::OnEnabled() { TheInput().Shield(WhileEnabled()); }

}  // namespace engine
