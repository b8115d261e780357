// The formulas that the path utilities share.
#pragma once

#include <vector>

#include "core/Engine.h"

namespace game {

using Points = std::vector<Vec3>;

namespace curves {

/// The zero vector for one that is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// In degrees, from 0 to 180; 0 when either is near zero.
float AngleBetween(Vec3 a, Vec3 b);

Vec3 PointToward(Vec3 from, Vec3 toward, float distance);
Vec3 QuadraticBezier(Vec3 p0, Vec3 p1, Vec3 p2, float t);

/// The uniform segment from `p1` to `p2`.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float t);

/// In order, without each point that lies closer than `distance` to an earlier one that was kept.
Points Thinned(const Points& points, float distance);

}  // namespace curves
}  // namespace game
