/*
 * Orders points by greedy walking, by angle, by projection or by random improvement, and returns a
 * new list while the caller's stays as it was. The angular sorts build on SortPointsClockwise: the
 * counter-clockwise one reverses its result and the closed loop takes it as it is.
 * OptimizePathOrder judges its attempts with CalculateTotalDistance.
 */
#include "core/util/geometry/PointSorter.h"

#include <algorithm>
#include <numeric>

#include "core/util/Require.h"

namespace game::PointSorter {
namespace {

constexpr std::size_t FewestToSort = 3;

template <class Key>
Points SortedBy(Points points, Key key) {
    std::ranges::stable_sort(points, {}, key);
    return points;
}

}  // namespace

Points SortPointsByNearestNeighbor(const Points& points) {
    if (points.size() < FewestToSort) {
        return points;
    }
    Points path{points.front()};
    // Greedy, and quadratic in the number of points, as each round scans what is left. Points at x
    // = 0, 5, 1, 3 come out as 0, 1, 3, 5.
    for (Points left(points.begin() + 1, points.end()); !left.empty();) {
        const auto nearest = left.begin() + FindNearestPointIndex(path.back(), left);
        // Copied before the erase, which invalidates the iterator.
        path.push_back(*nearest);
        left.erase(nearest);
    }
    return path;
}

int FindNearestPointIndex(Vec3 point, const Points& candidates) {
    RequireArgument(!candidates.empty(), "There are no candidates");
    const auto distance = [point](Vec3 candidate) { return glm::distance(point, candidate); };
    return static_cast<int>(std::ranges::min_element(candidates, {}, distance) - candidates.begin());
}

Points SortPointsClockwise(const Points& points, std::optional<Vec3> center) {
    if (points.size() < FewestToSort) {
        return points;
    }
    const Vec3 hub = center.value_or(CalculateCenter(points));
    // Sorts by ascending angle from the x axis towards the z axis, starting just past -pi; height
    // plays no part. Around the origin, (0,0,-1) comes first, then (1,0,0), (0,0,1) and (-1,0,0).
    return SortedBy(points, [hub](Vec3 point) { return std::atan2(point.z - hub.z, point.x - hub.x); });
}

Points SortPointsCounterClockwise(const Points& points, std::optional<Vec3> center) {
    const Points clockwise = SortPointsClockwise(points, center);
    // Reversal also turns round the input order of points at equal angles.
    return {clockwise.rbegin(), clockwise.rend()};
}

// The first point is not repeated at the end; closing the loop is left to the caller.
Points SortPointsForClosedLoop(const Points& points) { return SortPointsClockwise(points); }

Points SortPointsAlongDirection(const Points& points, Vec3 startPoint, Vec3 direction) {
    const Vec3 axis = curves::Normalized(direction);
    // startPoint shifts all keys by the same amount, so the direction decides the order.
    return SortedBy(points, [&](Vec3 point) { return glm::dot(point - startPoint, axis); });
}

Points OptimizePathOrder(const Points& points, int iterations) {
    Points best = points;
    if (points.size() <= FewestToSort) {
        return best;
    }
    // Seeded from the clock, so two runs may give different paths.
    engine::Random random(Time().Now().time_since_epoch().count());
    const int last = static_cast<int>(points.size()) - 1;
    for (int i = 0; i < iterations; ++i) {
        // Draws begin at 1, which keeps the first point in place. That the last one stays too
        // rests on Range leaving out its upper bound.
        const int one = random.Range(1, last);
        const int other = random.Range(1, last);
        Points trial = best;
        // The end of the range is exclusive, hence the + 1. Draws of 1 and 3 turn A B C D E into A
        // D C B E; equal draws change nothing, and the strict comparison below drops them.
        std::reverse(trial.begin() + std::min(one, other), trial.begin() + std::max(one, other) + 1);
        if (CalculateTotalDistance(trial) < CalculateTotalDistance(best)) {
            best = std::move(trial);
        }
    }
    return best;
}

Vec3 CalculateCenter(const Points& points) {
    const Vec3 sum = std::accumulate(points.begin(), points.end(), Vec3(0));
    // The mean of no points is the zero vector, which avoids dividing by zero.
    return points.empty() ? sum : sum / static_cast<float>(points.size());
}

float CalculateTotalDistance(const Points& points) {
    float total = 0;
    for (std::size_t i = 1; i < points.size(); ++i) {
        total += glm::distance(points[i - 1], points[i]);
    }
    return total;
}

}  // namespace game::PointSorter
