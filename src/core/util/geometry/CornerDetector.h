// Rounds the sharp corners of a polyline. Angles are degrees, and a straight run has 180.
#pragma once

#include "core/util/geometry/Curves.h"

namespace game::CornerDetector {

enum class CurveType { Bezier, CatmullRom, Linear };

/// The tolerance of the triangle tests.
constexpr float EPSILON = 0.0001F;

/// The indices of the inner points whose angle is below the threshold.
std::vector<int> DetectCorners(const Points& points, float angleThreshold);

/// At `b`; 0 when it coincides with a neighbour.
float CalculateAngle(Vec3 a, Vec3 b, Vec3 c);

/// The curve that replaces an inner point, from `filletDistance` before it to as far after it.
Points GenerateCornerCurve(const Points& points, int cornerIndex, float filletDistance, int pointCount,
                           CurveType curveType);

// Each includes both ends. A curve of one point is its start.
Points GenerateBezierCurve(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int pointCount);
Points GenerateCatmullRomCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int pointCount);
Points GenerateLinearCurve(Vec3 startPoint, Vec3 endPoint, int pointCount);

inline constexpr auto& CalculateQuadraticBezier = curves::QuadraticBezier;
inline constexpr auto& CalculateCatmullRom = curves::CatmullRom;

/// Replaces each corner by its curve, and drops the points within `filletDistance` of a corner.
Points CreateFilletedPathWithCleanup(const Points& originalPoints, float angleThreshold, float filletDistance,
                                     int filletPointCount, CurveType curveType);

/// The same with a scaled reach or, in strict mode, dropping only the points that a curve cuts off.
Points CreateFilletedPathWithCleanupAdvanced(const Points& originalPoints, float angleThreshold, float filletDistance,
                                             int filletPointCount, CurveType curveType, float removalDistanceMultiplier,
                                             bool useStrictMode);

bool IsPointDefinitelyInCornerRegion(Vec3 testPoint, Vec3 cornerPoint, Vec3 filletPoint1, Vec3 filletPoint2,
                                     float filletDistance);

// Both test the point's projection on the triangle's plane, and refuse a triangle without area.
bool IsPointInTriangleBarycentric(Vec3 p, Vec3 a, Vec3 b, Vec3 c);
bool IsPointInTriangleCrossProduct(Vec3 p, Vec3 a, Vec3 b, Vec3 c);

Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planePoint, Vec3 planeNormal);

}  // namespace game::CornerDetector
