// Smoothing and measuring paths, and small operations on their points.
#pragma once

#include "core/util/geometry/Curves.h"

namespace game {

namespace NodePathSnakeExtention {

/// Rounds the inner corners in place, taking at most two fifths of an edge from either end.
void GetSmoothPath(Points& points, float cornerRadius, int cornerSegments);

/// A curve through all the points, with `resolution` steps from each to the next. Throws without points.
Points GetCatmullRomPath(const Points& points, int resolution);

inline constexpr auto& QuadraticBezier = curves::QuadraticBezier;
inline constexpr auto& CalculateCatmullRom = curves::CatmullRom;

}  // namespace NodePathSnakeExtention

namespace PathDotweenExtention {

/// From `startPos` through all the points. Throws without points.
float GetPathLength(Vec3 startPos, const Points& points);

}  // namespace PathDotweenExtention

enum class MidpointRounding { ToEven, AwayFromZero };

namespace Vector3Extention {

/// To `digits` decimal places, from 0 to 15.
void Round(Vec3& vector, int digits, MidpointRounding mode);
bool IsValid(Vec3 vector);

}  // namespace Vector3Extention

namespace VectorCalculatorExtention {

struct AxisPoints {
    Vec3 pointOnAC;
    Vec3 pointOnCB;
};

AxisPoints FindPointsOnPerpendicularAxes(Vec3 pointA, Vec3 pointB, Vec3 pointC, float distanceFromC_TowardsA,
                                         float distanceFromC_TowardsB);

}  // namespace VectorCalculatorExtention
}  // namespace game
