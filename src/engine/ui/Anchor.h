#pragma once

#include "engine/assets/Fields.h"
#include "engine/base/Math.h"

namespace engine {

/// The usual ways to hold something within a rectangle: at one of nine points, along an edge or a middle line, or all
/// over it.
enum class Anchor {
    BottomLeft,
    Bottom,
    BottomRight,
    Left,
    Center,
    Right,
    TopLeft,
    Top,
    TopRight,
    StretchBottom,
    StretchTop,
    StretchLeft,
    StretchRight,
    StretchX,
    StretchY,
    Stretch,
};

constexpr auto EnumNames(Anchor /*member*/) {
    using enum Anchor;
    return Names<Anchor>({{"BottomLeft", BottomLeft},
                          {"Bottom", Bottom},
                          {"BottomRight", BottomRight},
                          {"Left", Left},
                          {"Center", Center},
                          {"Right", Right},
                          {"TopLeft", TopLeft},
                          {"Top", Top},
                          {"TopRight", TopRight},
                          {"StretchBottom", StretchBottom},
                          {"StretchTop", StretchTop},
                          {"StretchLeft", StretchLeft},
                          {"StretchRight", StretchRight},
                          {"StretchX", StretchX},
                          {"StretchY", StretchY},
                          {"Stretch", Stretch}});
}

/// The point or stretch that the anchor names, from (0, 0) at the bottom left to (1, 1) at the top right.
inline Rect SpanOf(Anchor anchor) {
    switch (anchor) {
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
        case Anchor::StretchX: return {{0, 0.5F}, {1, 0.5F}};
        case Anchor::StretchY: return {{0.5F, 0}, {0.5F, 1}};
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
        default: break;
    }
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    const Vec2 point = Vec2(column, row) / 2.0F;
    return {point, point};
}

}  // namespace engine
