// Orders a cloud of points into a path. Angles are taken in the x-z plane, and every sort is stable.
#pragma once

#include <optional>

#include "core/util/geometry/Curves.h"

namespace game::PointSorter {

/// From the first point on, always to the nearest that is left.
Points SortPointsByNearestNeighbor(const Points& points);

/// The lowest index among the nearest. Throws without candidates.
int FindNearestPointIndex(Vec3 point, const Points& candidates);

// Around the points' mean unless told.
Points SortPointsClockwise(const Points& points, std::optional<Vec3> center = {});
Points SortPointsCounterClockwise(const Points& points, std::optional<Vec3> center = {});
Points SortPointsForClosedLoop(const Points& points);

Points SortPointsAlongDirection(const Points& points, Vec3 startPoint, Vec3 direction);

inline constexpr auto& RemoveDuplicatePoints = curves::Thinned;

/// Reverses random stretches, keeping each reversal that shortens the path. The ends stay.
Points OptimizePathOrder(const Points& points, int iterations);

Vec3 CalculateCenter(const Points& points);
float CalculateTotalDistance(const Points& points);

}  // namespace game::PointSorter
