#pragma once

#include <optional>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

/// An area of the world plane, its edge included: a circle or a set of closed paths. One that is squashed to a line
/// or a point keeps its bounds, but nothing hits it.
class Shape {
public:
    using Path = std::vector<Vec2>;

    static Shape Circle(Vec2 center, float radius);

    /// Paths may be concave and wound either way; one inside another is a hole.
    static Shape Polygon(const std::vector<Path>& paths, const Affine& toWorld);

    [[nodiscard]] const Rect& bounds() const { return _bounds; }
    [[nodiscard]] bool Contains(Vec2 point) const { return Overlaps(Rect{point, point}); }
    [[nodiscard]] bool Overlaps(const Rect& box) const;
    [[nodiscard]] bool Overlaps(const Shape& other) const;

    /// How far along the unit vector `direction` the ray first meets the shape; 0 when it starts inside.
    [[nodiscard]] std::optional<float> Raycast(Vec2 origin, Vec2 direction, float length) const;

private:
    struct Edge {
        Vec2 from;
        Vec2 to;
    };

    [[nodiscard]] bool EdgesEnclose(Vec2 point) const;

    /// Calls `visit` with the circle or with each edge, as a Box2D shape.
    template <class Visit>
    void ForEachPiece(Visit visit) const;

    Rect _bounds;
    float _radius = 0;
    std::vector<Edge> _edges;
};

}  // namespace engine
