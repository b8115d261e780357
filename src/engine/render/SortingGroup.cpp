/*
 * Registers the group as a component type during static initialisation.
 */
#include "engine/render/SortingGroup.h"

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<SortingGroup>("SortingGroup");

}  // namespace
}  // namespace engine
