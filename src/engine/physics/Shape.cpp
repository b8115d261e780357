/*
 * Tests circles and closed paths against boxes, other shapes and rays. Box2D judges contact with
 * the circle or with single edges, while a parity count tells whether a point lies inside the
 * paths; both are needed, since edges alone miss what lies wholly within them. The overlap tests
 * compare bounds first, to spare that work. Coordinates are already in world space, so each Box2D
 * call gets an identity transform.
 */
#include "engine/physics/Shape.h"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_collision.h>
#include <box2d/b2_edge_shape.h>
#include <box2d/b2_polygon_shape.h>

namespace engine {
namespace {

b2Vec2 ToBox2D(Vec2 point) { return {point.x, point.y}; }

b2Transform Unmoved() {
    b2Transform transform;
    transform.SetIdentity();
    return transform;
}

/// False for zero, infinity and NaN.
bool HasExtent(float measure) { return std::isnormal(measure); }

}  // namespace

Shape Shape::Circle(Vec2 center, float radius) {
    Shape shape;
    shape._bounds = Rect::Around(center, Vec2(2 * radius));
    // With radius 0, ForEachPiece passes the circle over, so only its bounds remain.
    shape._radius = HasExtent(radius) ? radius : 0;
    return shape;
}

Shape Shape::Polygon(const std::vector<Path>& paths, const Affine& toWorld) {
    Shape shape;
    for (const Path& path : paths) {
        for (std::size_t i = 0; path.size() >= 3 && i < path.size(); ++i) {
            // The modulo closes the path: three points give the edges 0-1, 1-2 and 2-0. Shorter
            // paths give none.
            shape._edges.push_back({toWorld.Point(path[i]), toWorld.Point(path[(i + 1) % path.size()])});
        }
    }
    const Vec2 first = shape._edges.empty() ? toWorld.origin : shape._edges.front().from;
    shape._bounds = {first, first};
    // Taking only the `to` ends is enough, since in a closed path every point ends some edge.
    for (const Edge& edge : shape._edges) {
        shape._bounds = shape._bounds.Including(edge.to);
    }
    // The edges go only after the bounds are taken from them, so a flattened shape still has its
    // box.
    if (!HasExtent(toWorld.Determinant())) {
        shape._edges.clear();
    }
    return shape;
}

template <class Visit>
void Shape::ForEachPiece(Visit visit) const {
    if (_radius > 0) {
        b2CircleShape circle;
        circle.m_p = ToBox2D(_bounds.center());
        circle.m_radius = _radius;
        visit(circle);
    }
    b2EdgeShape piece;
    piece.m_radius = 0;  // Box2D gives its shapes a skin for the simulation's sake.
    for (const Edge& edge : _edges) {
        // Two-sided, so that a ray meets the edge from either side, whichever way the path is
        // wound.
        piece.SetTwoSided(ToBox2D(edge.from), ToBox2D(edge.to));
        visit(piece);
    }
}

bool Shape::EdgesEnclose(Vec2 point) const {
    const auto passesOnTheRight = [point](const Edge& edge) {
        // An end level with the point counts as not above it, so a path crossing that height at a
        // corner is counted once, and level edges, which would divide by zero, are left out. For a
        // square from 0 to 2 and the point (1, 1), only the side at x = 2 lies to the right: one,
        // odd, inside. Within a hole the count is even.
        return (edge.from.y > point.y) != (edge.to.y > point.y) &&
               point.x < Lerp(edge.from.x, edge.to.x, InverseLerp(edge.from.y, edge.to.y, point.y));
    };
    return std::ranges::count_if(_edges, passesOnTheRight) % 2 == 1;
}

bool Shape::Overlaps(const Rect& box) const {
    if (!_bounds.Overlaps(box)) {
        return false;
    }
    // A box that overlaps the paths without its centre inside them must cross an edge, which the
    // pieces below detect.
    if (EdgesEnclose(box.center())) {
        return true;
    }
    b2PolygonShape probe;
    probe.SetAsBox(box.size().x / 2, box.size().y / 2, ToBox2D(box.center()), 0);
    probe.m_radius = 0;
    bool touches = false;
    ForEachPiece(
        [&](const b2Shape& piece) { touches = touches || b2TestOverlap(&piece, 0, &probe, 0, Unmoved(), Unmoved()); });
    return touches;
}

bool Shape::Overlaps(const Shape& other) const {
    if (!_bounds.Overlaps(other._bounds)) {
        return false;
    }
    const auto encloses = [](const Shape& outer, const Shape& inner) {
        // One point of each inner piece will do: if no edges meet, a path lies wholly inside or
        // wholly outside.
        return (inner._radius > 0 && outer.EdgesEnclose(inner._bounds.center())) ||
               std::ranges::any_of(inner._edges, [&outer](const Edge& edge) { return outer.EdgesEnclose(edge.from); });
    };
    bool touches = encloses(*this, other) || encloses(other, *this);
    ForEachPiece([&](const b2Shape& mine) {
        other.ForEachPiece([&](const b2Shape& theirs) {
            touches = touches || b2TestOverlap(&mine, 0, &theirs, 0, Unmoved(), Unmoved());
        });
    });
    return touches;
}

std::optional<float> Shape::Raycast(Vec2 origin, Vec2 direction, float length) const {
    // Must come first: from inside, the edges would give the distance to the way out.
    if (Contains(origin)) {
        return 0.0F;
    }
    // Along a unit vector, Box2D's fractions are distances.
    const b2RayCastInput ray{ToBox2D(origin), ToBox2D(origin + direction), length};
    std::optional<float> nearest;
    ForEachPiece([&](const b2Shape& piece) {
        if (b2RayCastOutput hit; piece.RayCast(&hit, ray, Unmoved(), 0) && std::isfinite(hit.fraction)) {
            nearest = std::min(hit.fraction, nearest.value_or(length));
        }
    });
    return nearest;
}

}  // namespace engine
