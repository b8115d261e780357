#pragma once

#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Image;

/// Closed loops, one for each island and each hole: a point is inside when an odd number of them surround it.
using Outline = std::vector<std::vector<Vec2>>;

/// The edge of what is at least half opaque, in pixels from the bottom left, smoothed and without specks.
Outline TraceOutline(const Image& image);

}  // namespace engine
