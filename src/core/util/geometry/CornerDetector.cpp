#include "core/util/geometry/CornerDetector.h"

#include <algorithm>
#include <map>

namespace game::CornerDetector {
namespace {

template <class Curve>
Points Sample(int pointCount, Curve curve) {
    Points points;
    for (int i = 0; i < pointCount; ++i) {
        points.push_back(curve(static_cast<float>(i) / static_cast<float>(std::max(1, pointCount - 1))));
    }
    return points;
}

}  // namespace

std::vector<int> DetectCorners(const Points& points, float angleThreshold) {
    std::vector<int> corners;
    for (int i = 1; i + 1 < std::ssize(points); ++i) {
        if (CalculateAngle(points[i - 1], points[i], points[i + 1]) < angleThreshold) {
            corners.push_back(i);
        }
    }
    return corners;
}

float CalculateAngle(Vec3 a, Vec3 b, Vec3 c) {
    return curves::AngleBetween(curves::Normalized(a - b), curves::Normalized(c - b));
}

Points GenerateCornerCurve(const Points& points, int cornerIndex, float filletDistance, int pointCount,
                           CurveType curveType) {
    if (cornerIndex <= 0 || cornerIndex >= std::ssize(points) - 1) {
        Log::Error("Index {0} không hợp lệ!", cornerIndex);
        return {};
    }
    const Vec3 previous = points[cornerIndex - 1];
    const Vec3 corner = points[cornerIndex];
    const Vec3 next = points[cornerIndex + 1];
    const Vec3 start = curves::PointToward(corner, previous, filletDistance);
    const Vec3 end = curves::PointToward(corner, next, filletDistance);
    switch (curveType) {
        case CurveType::Bezier: return GenerateBezierCurve(start, corner, end, pointCount);
        case CurveType::CatmullRom: return GenerateCatmullRomCurve(previous, start, end, next, pointCount);
        case CurveType::Linear: return GenerateLinearCurve(start, end, pointCount);
    }
    return {};
}

Points GenerateBezierCurve(Vec3 startPoint, Vec3 controlPoint, Vec3 endPoint, int pointCount) {
    return Sample(pointCount, [&](float t) { return CalculateQuadraticBezier(startPoint, controlPoint, endPoint, t); });
}

Points GenerateCatmullRomCurve(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, int pointCount) {
    return Sample(pointCount, [&](float t) { return CalculateCatmullRom(p0, p1, p2, p3, t); });
}

Points GenerateLinearCurve(Vec3 startPoint, Vec3 endPoint, int pointCount) {
    return Sample(pointCount, [&](float t) { return glm::mix(startPoint, endPoint, t); });
}

Points CreateFilletedPathWithCleanup(const Points& originalPoints, float angleThreshold, float filletDistance,
                                     int filletPointCount, CurveType curveType) {
    return CreateFilletedPathWithCleanupAdvanced(originalPoints, angleThreshold, filletDistance, filletPointCount,
                                                 curveType, 1, false);
}

Points CreateFilletedPathWithCleanupAdvanced(const Points& originalPoints, float angleThreshold, float filletDistance,
                                             int filletPointCount, CurveType curveType, float removalDistanceMultiplier,
                                             bool useStrictMode) {
    std::map<int, Points> fillets;
    for (const int index : DetectCorners(originalPoints, angleThreshold)) {
        fillets[index] =
            GenerateCornerCurve(originalPoints, index, filletDistance, std::max(2, filletPointCount), curveType);
    }
    const auto isCutOff = [&](Vec3 point, Vec3 corner, const Points& curve) {
        if (!useStrictMode) {
            return glm::distance(point, corner) <= filletDistance * removalDistanceMultiplier;
        }
        return !curve.empty() &&
               IsPointDefinitelyInCornerRegion(point, corner, curve.front(), curve.back(), filletDistance);
    };

    Points path;
    for (int i = 0; i < std::ssize(originalPoints); ++i) {
        const auto cutsItOff = [&](const auto& fillet) {
            return isCutOff(originalPoints[i], originalPoints[fillet.first], fillet.second);
        };
        if (const auto fillet = fillets.find(i); fillet != fillets.end()) {
            path.insert(path.end(), fillet->second.begin(), fillet->second.end());
        } else if (std::ranges::none_of(fillets, cutsItOff)) {
            path.push_back(originalPoints[i]);
        }
    }
    return path;
}

bool IsPointDefinitelyInCornerRegion(Vec3 testPoint, Vec3 cornerPoint, Vec3 filletPoint1, Vec3 filletPoint2,
                                     float filletDistance) {
    constexpr float Reach = 0.8F;
    return glm::distance(testPoint, cornerPoint) <= filletDistance * Reach &&
           IsPointInTriangleBarycentric(testPoint, cornerPoint, filletPoint1, filletPoint2) &&
           IsPointInTriangleCrossProduct(testPoint, cornerPoint, filletPoint1, filletPoint2);
}

bool IsPointInTriangleBarycentric(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const float bb = glm::dot(b - a, b - a);
    const float bc = glm::dot(b - a, c - a);
    const float cc = glm::dot(c - a, c - a);
    const float pb = glm::dot(p - a, b - a);
    const float pc = glm::dot(p - a, c - a);
    const float denominator = bb * cc - bc * bc;
    if (std::abs(denominator) < EPSILON) {
        return false;
    }
    const float weightB = (cc * pb - bc * pc) / denominator;
    const float weightC = (bb * pc - bc * pb) / denominator;
    return weightB >= -EPSILON && weightC >= -EPSILON && weightB + weightC <= 1 + EPSILON;
}

bool IsPointInTriangleCrossProduct(Vec3 p, Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, normal) < EPSILON) {
        return false;
    }
    const Vec3 q = ProjectPointOnPlane(p, a, normal);
    const auto isInside = [&](Vec3 from, Vec3 to) {
        return glm::dot(normal, glm::cross(to - from, q - from)) >= -EPSILON;
    };
    return isInside(a, b) && isInside(b, c) && isInside(c, a);
}

Vec3 ProjectPointOnPlane(Vec3 point, Vec3 planePoint, Vec3 planeNormal) {
    const Vec3 normal = curves::Normalized(planeNormal);
    return point - normal * glm::dot(point - planePoint, normal);
}

}  // namespace game::CornerDetector
