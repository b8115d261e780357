#pragma once

#include "engine/render/Sortable.h"

namespace engine {

/// While enabled, has the renderers on and below its object drawn together, at the group's own place in the order.
class SortingGroup final : public Sortable {};

}  // namespace engine
