// The geometry that the whole game shares. Lengths are world or canvas units with y up; angles are degrees,
// counter-clockwise.
#pragma once

#include <algorithm>
#include <cmath>

#include <fmt/core.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// Straight (not premultiplied) colour, each channel from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    [[nodiscard]] constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend constexpr bool operator==(Color, Color) = default;
};

/// An axis-aligned rectangle; its edges belong to it.
struct Rect {
    Vec2 min{0};
    Vec2 max{0};

    static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.0F, center + size / 2.0F}; }

    [[nodiscard]] Vec2 size() const { return max - min; }
    [[nodiscard]] Vec2 center() const { return (min + max) / 2.0F; }
    [[nodiscard]] bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    [[nodiscard]] bool Overlaps(const Rect& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
    [[nodiscard]] Rect Including(Vec2 p) const { return {glm::min(min, p), glm::max(max, p)}; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

/// A map of the plane: where the two axes and the origin go.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin{0};

    /// Scales, then turns, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0) {
            return {{scale.x, 0}, {0, scale.y}, position};
        }
        const float c = std::cos(glm::radians(degrees));
        const float s = std::sin(glm::radians(degrees));
        return {Vec2{c, s} * scale.x, Vec2{-s, c} * scale.y, position};
    }

    [[nodiscard]] Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
    [[nodiscard]] Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
    [[nodiscard]] float Determinant() const { return x.x * y.y - y.x * x.y; }

    /// The smallest axis-aligned rectangle around the mapped one.
    [[nodiscard]] Rect Bounds(const Rect& rect) const {
        const Vec2 size = rect.size();
        return Rect::Around(Point(rect.center()), glm::abs(x * size.x) + glm::abs(y * size.y));
    }

    /// A map that flattens the plane has no inverse; it gets the map that sends everything to the origin.
    [[nodiscard]] Affine Inverse() const {
        const float determinant = Determinant();
        if (determinant == 0) {
            return {Vec2{0}, Vec2{0}, Vec2{0}};
        }
        Affine inverse{Vec2{y.y, -x.y} / determinant, Vec2{-y.x, x.x} / determinant};
        inverse.origin = -inverse.Direction(origin);
        return inverse;
    }

    /// `inner` first, then `outer`.
    friend Affine operator*(const Affine& outer, const Affine& inner) {
        return {outer.Direction(inner.x), outer.Direction(inner.y), outer.Point(inner.origin)};
    }
};

constexpr float Clamp01(float value) { return std::clamp(value, 0.0F, 1.0F); }

/// Not clamped: `t` outside 0 to 1 overshoots.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

constexpr Color Lerp(const Color& from, const Color& to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

/// Where `value` lies between the two, held within 0 and 1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

/// `value` wrapped into 0 to `length`.
inline float Repeat(float value, float length) {
    return std::clamp(value - std::floor(value / length) * length, 0.0F, length);
}

/// The shortest turn from one angle to another: above -180, at most 180.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

inline float AngleOf(Vec2 direction) { return glm::degrees(std::atan2(direction.y, direction.x)); }

/// The distance in the plane; z does not count.
inline float Distance2D(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance2D(Vec3 a, Vec2 b) { return glm::distance(Vec2{a}, b); }
inline float Distance2D(Vec3 a, Vec3 b) { return glm::distance(Vec2{a}, Vec2{b}); }

/// The nearest integer; halves go to the even one.
inline int RoundToInt(float value) { return static_cast<int>(std::lrint(value)); }

template <class Vector>
Vector MoveTowards(Vector from, Vector to, float maxStep) {
    const float distance = glm::distance(from, to);
    return distance <= maxStep || distance == 0 ? to : Lerp(from, to, maxStep / distance);
}

}  // namespace engine

/// Vectors print as "(1.00, 2.50)".
template <glm::length_t Length>
struct fmt::formatter<glm::vec<Length, float>> {
    constexpr auto parse(format_parse_context& context) { return context.begin(); }
    auto format(const glm::vec<Length, float>& vector, format_context& context) const {
        auto out = context.out();
        for (glm::length_t i = 0; i < Length; ++i) {
            out = fmt::format_to(out, "{}{:.2f}", i == 0 ? "(" : ", ", vector[i]);
        }
        return fmt::format_to(out, ")");
    }
};
