#include "core/util/geometry/Curves.h"

#include <algorithm>

namespace game::curves {

Vec3 Normalized(Vec3 vector) {
    constexpr float ShortestLength = 0.00001F;
    const float length = glm::length(vector);
    return length > ShortestLength ? vector / length : Vec3(0);
}

float AngleBetween(Vec3 a, Vec3 b) {
    constexpr float NearZero = 1e-15F;
    const float squaredLengths = glm::dot(a, a) * glm::dot(b, b);
    if (squaredLengths < NearZero) {
        return 0;
    }
    return glm::degrees(std::acos(std::clamp(glm::dot(a, b) / std::sqrt(squaredLengths), -1.0F, 1.0F)));
}

Vec3 PointToward(Vec3 from, Vec3 toward, float distance) { return from + Normalized(toward - from) * distance; }

Vec3 QuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t) {
    return (1 - t) * (1 - t) * p0 + 2 * (1 - t) * t * p1 + t * t * p2;
}

Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t) {
    const Vec3 linear = p2 - p0;
    const Vec3 square = 2.0F * p0 - 5.0F * p1 + 4.0F * p2 - p3;
    const Vec3 cubic = 3.0F * p1 - p0 - 3.0F * p2 + p3;
    return p1 + ((cubic * t + square) * t + linear) * t / 2.0F;
}

Points Thinned(const Points& points, float distance) {
    Points kept;
    for (const Vec3 point : points) {
        if (std::ranges::none_of(kept, [&](Vec3 other) { return glm::distance(point, other) < distance; })) {
            kept.push_back(point);
        }
    }
    return kept;
}

}  // namespace game::curves
