#include "engine/render/ChangedAreas.h"

#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace engine {
namespace {

// A shape's box is widened by a pixel all round, so that no rounding of a corner on its way to the device puts a
// pixel centre outside it.
constexpr int Margin = 1;
// Boxes nearer than this are drawn as one: each area costs a pass over the shapes that it meets.
constexpr int Nearness = 16;
constexpr std::size_t MostAreas = 8;
// Beyond this share of the screen, one pass over all of it costs less than passes over its parts.
constexpr double WholeShare = 0.5;
// How far the search for the next shape that both lists share looks ahead, in shapes of both lists together.
constexpr std::size_t LookAhead = 8;

static_assert(std::has_unique_object_representations_v<Pixel>);
static_assert(sizeof(DrawList::ScreenVertex) == 2 * sizeof(Vec2) + sizeof(Pixel), "compared byte for byte");

std::int64_t AreaOf(const PixelRect& rect) { return static_cast<std::int64_t>(rect.width) * rect.height; }

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    const int left = std::min(a.x, b.x);
    const int bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.x + a.width, b.x + b.width) - left,
            std::max(a.y + a.height, b.y + b.height) - bottom};
}

bool AreNear(const PixelRect& a, const PixelRect& b) {
    return a.x - Nearness <= b.x + b.width && b.x - Nearness <= a.x + a.width && a.y - Nearness <= b.y + b.height &&
           b.y - Nearness <= a.y + a.height;
}

}  // namespace

void ChangedAreas::Find(const DrawList& list) {
    _areas.clear();
    _firstChanged = 0;
    _whole = !_hasKept || list.drawnWhole() || _drawnWhole || list.screen() != _screen ||
             Pixel::From(list.background()) != Pixel::From(_background);
    if (_whole) {
        return;
    }
    FindInOrder(list);
    std::int64_t changed = 0;
    for (const PixelRect& area : _areas) {
        changed += AreaOf(area);
    }
    const glm::ivec2 screen = glm::round(_screen.max);
    if (static_cast<double>(changed) > WholeShare * static_cast<double>(screen.x) * screen.y) {
        _whole = true;
        _areas.clear();
        _firstChanged = 0;
    }
}

void ChangedAreas::FindInOrder(const DrawList& list) {
    const std::span<const Shape> shapes = list.shapes();
    std::size_t kept = 0;
    std::size_t now = 0;
    while (kept < _shapes.size() && now < shapes.size() && IsSame(_shapes[kept], list, shapes[now])) {
        ++kept;
        ++now;
    }
    _firstChanged = kept == _shapes.size() && now == shapes.size() ? shapes.size() : now;
    while (kept < _shapes.size() && now < shapes.size()) {
        if (IsSame(_shapes[kept], list, shapes[now])) {
            ++kept;
            ++now;
            continue;
        }
        // The nearest pair that both lists share from here: what lies before it in either has come, gone or changed.
        std::size_t keptSkipped = 1;
        std::size_t nowSkipped = 1;
        for (std::size_t reach = 1; reach <= LookAhead; ++reach) {
            bool found = false;
            for (std::size_t ahead = 0; ahead <= reach && !found; ++ahead) {
                const std::size_t k = kept + ahead;
                const std::size_t n = now + reach - ahead;
                if (k < _shapes.size() && n < shapes.size() && IsSame(_shapes[k], list, shapes[n])) {
                    keptSkipped = ahead;
                    nowSkipped = reach - ahead;
                    found = true;
                }
            }
            if (found) {
                break;
            }
        }
        for (; keptSkipped > 0; --keptSkipped) {
            Mark(_shapes[kept++].bounds);
        }
        for (; nowSkipped > 0; --nowSkipped) {
            Mark(shapes[now++].bounds);
        }
    }
    for (; kept < _shapes.size(); ++kept) {
        Mark(_shapes[kept].bounds);
    }
    for (; now < shapes.size(); ++now) {
        Mark(shapes[now].bounds);
    }
}

bool ChangedAreas::IsSame(const Shape& kept, const DrawList& list, const Shape& shape) const {
    if (kept.texture != shape.texture || kept.version != shape.version || kept.clip != shape.clip ||
        kept.vertexCount != shape.vertexCount || kept.indexCount != shape.indexCount) {
        return false;
    }
    const auto vertices = list.vertices().subspan(shape.firstVertex, shape.vertexCount);
    if (std::memcmp(_vertices.data() + kept.firstVertex, vertices.data(), vertices.size_bytes()) != 0) {
        return false;
    }
    const auto indices = list.indices().subspan(shape.firstIndex, shape.indexCount);
    const int* keptIndex = _indices.data() + kept.firstIndex;
    for (const int index : indices) {
        if (index - shape.indexBase != *keptIndex++ - kept.indexBase) {
            return false;
        }
    }
    return true;
}

void ChangedAreas::Mark(const Rect& bounds) {
    const glm::ivec2 screen = glm::round(_screen.max);
    const glm::ivec2 low = glm::clamp(glm::ivec2(glm::floor(bounds.min)) - Margin, glm::ivec2(0), screen);
    const glm::ivec2 high = glm::clamp(glm::ivec2(glm::ceil(bounds.max)) + Margin, glm::ivec2(0), screen);
    PixelRect area{low.x, low.y, high.x - low.x, high.y - low.y};
    if (area.IsEmpty()) {
        return;
    }
    // Joins it with every area near it, and with what the join then comes near.
    for (auto near = _areas.begin(); near != _areas.end();) {
        if (AreNear(*near, area)) {
            area = Union(*near, area);
            _areas.erase(near);
            near = _areas.begin();
        } else {
            ++near;
        }
    }
    if (_areas.size() < MostAreas) {
        _areas.push_back(area);
        return;
    }
    // Too many: it joins the area that grows least by it.
    auto best = _areas.begin();
    std::int64_t leastGrowth = std::numeric_limits<std::int64_t>::max();
    for (auto other = _areas.begin(); other != _areas.end(); ++other) {
        const std::int64_t growth = AreaOf(Union(*other, area)) - AreaOf(*other);
        if (growth < leastGrowth) {
            leastGrowth = growth;
            best = other;
        }
    }
    *best = Union(*best, area);
}

void ChangedAreas::Keep(const DrawList& list) {
    _hasKept = true;
    _screen = list.screen();
    _background = list.background();
    _drawnWhole = list.drawnWhole();
    _shapes.assign(list.shapes().begin(), list.shapes().end());
    _vertices.assign(list.vertices().begin(), list.vertices().end());
    _indices.assign(list.indices().begin(), list.indices().end());
}

}  // namespace engine
