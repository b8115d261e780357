#include "engine/render/Outline.h"

#include "engine/render/Image.h"

namespace engine {
namespace {

using Cell = glm::ivec2;

constexpr int SolidAlpha = 128;
constexpr float Tolerance = 1.5F;  // Pixels that the outline may stray from the edge.

bool IsSolid(const Image& image, Cell cell) {
    return image.Contains(cell.x, cell.y) && image.at(cell.x, cell.y).a >= SolidAlpha;
}

/// Walks from pixel corner to pixel corner with the solid side on the left, starting along the bottom of `start`.
/// Marks each pixel whose bottom edge it passes.
std::vector<Vec2> FollowEdge(const Image& image, Cell start, std::vector<bool>& passed) {
    const Cell right(1, 0);
    std::vector<Vec2> corners;
    Cell corner = start;
    Cell heading = right;
    do {
        if (heading == right) {
            passed[static_cast<std::size_t>(corner.y) * image.width() + corner.x] = true;
        }
        corner += heading;
        const Cell left(-heading.y, heading.x);
        const auto isSolidAhead = [&](Cell side) { return IsSolid(image, corner + (heading + side - 1) / 2); };
        if (!isSolidAhead(left) || isSolidAhead(-left)) {
            heading = isSolidAhead(left) ? -left : left;
            corners.emplace_back(corner);
        }
    } while (corner != start || heading != right);
    return corners;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    const float t = from == to ? 0 : Clamp01(glm::dot(point - from, along) / glm::dot(along, along));
    return glm::distance(point, Lerp(from, to, t));
}

/// Appends the points that the path cannot do without, all but its last.
void Simplify(std::span<const Vec2> path, std::vector<Vec2>& kept) {
    std::size_t farthest = 0;
    float largest = Tolerance;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (const float distance = DistanceToSegment(path[i], path.front(), path.back()); distance > largest) {
            largest = distance;
            farthest = i;
        }
    }
    if (farthest == 0) {
        kept.push_back(path.front());
    } else {
        Simplify(path.first(farthest + 1), kept);
        Simplify(path.subspan(farthest), kept);
    }
}

}  // namespace

Outline TraceOutline(const Image& image) {
    Outline outline;
    std::vector<bool> passed(image.pixels().size());
    std::size_t index = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x, ++index) {
            if (!IsSolid(image, {x, y}) || IsSolid(image, {x, y - 1}) || passed[index]) {
                continue;
            }
            std::vector<Vec2> corners = FollowEdge(image, {x, y}, passed);
            corners.push_back(corners.front());
            std::vector<Vec2> loop;
            Simplify(corners, loop);
            if (loop.size() >= 3) {
                outline.push_back(std::move(loop));
            }
        }
    }
    return outline;
}

}  // namespace engine
