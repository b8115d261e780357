/*
 * Reshapes and measures paths given as lists of points, and rounds, checks and places single
 * points. GetSmoothPath replaces each inner point with the short curve that RoundedCorner makes
 * from it and its two neighbours, while GetCatmullRomPath samples a spline through the points into
 * a new list. The functions share no state; those that change something do so through a reference
 * argument.
 */
#include "core/util/geometry/Paths.h"

#include "core/util/Require.h"
#include "core/util/geometry/CornerDetector.h"
#include "core/util/geometry/PointSorter.h"

namespace game {
namespace {

Points RoundedCorner(Vec3 previous, Vec3 corner, Vec3 next, float radius, int segments) {
    constexpr float NearlyStraight = 0.99F;  // A cosine.
    constexpr float EdgeShare = 0.4F;
    // The dot product of the two unit directions is the cosine of the turn. Above 0.99, a turn of
    // less than about 8 degrees, the corner stays a single point.
    if (glm::dot(curves::Normalized(corner - previous), curves::Normalized(next - corner)) > NearlyStraight) {
        return {corner};
    }
    // Neighbouring corners together use at most 0.8 of the edge they share, so their curves cannot
    // overlap. A radius of 2 between edges of 3 and 10 gives min(2, 1.2, 4) = 1.2.
    const float reach =
        std::min({radius, EdgeShare * glm::distance(previous, corner), EdgeShare * glm::distance(corner, next)});
    return CornerDetector::GenerateCornerCurve({previous, corner, next}, 1, reach, std::max(1, segments) + 1,
                                               CornerDetector::CurveType::Bezier);
}

}  // namespace

void NodePathSnakeExtention::GetSmoothPath(Points& points, float cornerRadius, int cornerSegments) {
    if (points.size() < 2) {
        return;
    }
    // The result grows in a list of its own because each corner needs its unrounded neighbours.
    // The two ends are copied as they are, so a path of two points comes out unchanged.
    Points smooth{points.front()};
    for (std::size_t i = 1; i + 1 < points.size(); ++i) {
        const Points corner = RoundedCorner(points[i - 1], points[i], points[i + 1], cornerRadius, cornerSegments);
        smooth.insert(smooth.end(), corner.begin(), corner.end());
    }
    smooth.push_back(points.back());
    points = std::move(smooth);
}

Points NodePathSnakeExtention::GetCatmullRomPath(const Points& points, int resolution) {
    RequireArgument(!points.empty(), "The path has no points");
    const int last = static_cast<int>(points.size()) - 1;
    // A spline piece needs a point before and after it; clamping the index repeats the first or
    // last point where there is none.
    const auto at = [&](int index) { return points[std::clamp(index, 0, last)]; };
    Points path;
    for (int segment = 0; segment < last; ++segment) {
        // t stops short of 1 because the next segment begins with that same point; the very last
        // one is added after the loops. Three points at resolution 4 give 2 * 4 + 1 = 9 points.
        for (int step = 0; step < resolution; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(resolution);
            path.push_back(CalculateCatmullRom(at(segment - 1), at(segment), at(segment + 1), at(segment + 2), t));
        }
    }
    path.push_back(points.back());
    return path;
}

float PathDotweenExtention::GetPathLength(Vec3 startPos, const Points& points) {
    RequireArgument(!points.empty(), "The path has no points");
    return glm::distance(startPos, points.front()) + PointSorter::CalculateTotalDistance(points);
}

void Vector3Extention::Round(Vec3& vector, int digits, MidpointRounding mode) {
    constexpr int MostDigits = 15;
    RequireArgument(digits >= 0 && digits <= MostDigits, "The digits must be from 0 to 15");
    const double scale = std::pow(10.0, digits);
    // Works in double, since scaling in float would lose digits before the rounding.
    const glm::dvec3 scaled = glm::dvec3(vector) * scale;
    // nearbyint follows the current rounding mode, by default halves to even, while glm::round
    // takes halves away from zero. With one digit 0.25 becomes 2.5, then 0.2 or 0.3.
    const glm::dvec3 even{std::nearbyint(scaled.x), std::nearbyint(scaled.y), std::nearbyint(scaled.z)};
    vector = (mode == MidpointRounding::ToEven ? even : glm::round(scaled)) / scale;
}

// One NaN or infinite component is enough to fail.
bool Vector3Extention::IsValid(Vec3 vector) {
    return std::isfinite(vector.x) && std::isfinite(vector.y) && std::isfinite(vector.z);
}

VectorCalculatorExtention::AxisPoints VectorCalculatorExtention::FindPointsOnPerpendicularAxes(
    Vec3 pointA, Vec3 pointB, Vec3 pointC, float distanceFromC_TowardsA, float distanceFromC_TowardsB) {
    // Each point is measured from pointC along its own line, so the result does not depend on the
    // angle between the two.
    return {curves::PointToward(pointC, pointA, distanceFromC_TowardsA),
            curves::PointToward(pointC, pointB, distanceFromC_TowardsB)};
}

}  // namespace game
