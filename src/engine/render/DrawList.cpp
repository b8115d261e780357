/*
 * Gathers one frame's shapes as screen-space vertices and indices, split into batches wherever the
 * texture or the clip changes. Each adding call has Extend open or prolong a batch and note a
 * shape, then appends exactly the vertices it announced, then has EndShape measure them; another
 * order would leave the recorded offsets wrong. Reset starts the frame with the whole screen at
 * the bottom of the clip stack. IndicesMeeting and Covers then answer questions about the finished
 * shapes without changing them.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

// Alpha is cleared only after it has scaled the colour, so a faint additive paint still adds
// faintly while what lies beneath keeps its full strength.
Pixel Premultiplied(Color color, bool additive) {
    Pixel pixel = Pixel::From(color).Premultiplied();
    if (additive) {
        pixel.a = 0;
    }
    return pixel;
}

}  // namespace

void DrawList::Reset(Vec2 screenSize, Color background) {
    _background = background;
    _drawnWhole = false;
    _clips.assign(1, {Vec2(0), screenSize});
    _batches.clear();
    _shapes.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, Color color, bool additive) {
    AddQuad({sprite.texture().get(), color, additive}, toScreen, sprite.bounds());
}

void DrawList::AddQuad(const Paint& paint, const Affine& toScreen, const Rect& rect, const Rect& uv) {
    // What cannot show is dropped before Extend, so it neither opens a batch nor counts as a
    // shape.
    if (paint.color.a <= 0 || !toScreen.Bounds(rect).Overlaps(_clips.back())) {
        return;
    }
    static constexpr std::array Corners{0, 1, 2, 0, 2, 3};
    Extend(paint.texture, 4, Corners);
    const Pixel color = Premultiplied(paint.color, paint.additive);
    _vertices.push_back({toScreen.Point(rect.min), uv.min, color});
    _vertices.push_back({toScreen.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}, color});
    _vertices.push_back({toScreen.Point(rect.max), uv.max, color});
    _vertices.push_back({toScreen.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}, color});
    EndShape();
}

void DrawList::AddTriangles(const Paint& paint, const Affine& toScreen, std::span<const Vertex> vertices,
                            std::span<const int> indices) {
    if (paint.color.a <= 0 || indices.size() < 3) {
        return;
    }
    // Left-over indices that make no whole triangle are cut off: of 8 indices, 8 / 3 * 3 = 6 are
    // kept.
    Extend(paint.texture, vertices.size(), indices.first(indices.size() / 3 * 3));
    for (const Vertex& vertex : vertices) {
        _vertices.push_back(
            {toScreen.Point(vertex.position), vertex.uv, Premultiplied(vertex.color * paint.color, paint.additive)});
    }
    EndShape();
}

void DrawList::PushClip(const Rect& screenRect) {
    const Vec2 low = glm::max(screenRect.min, _clips.back().min);
    // The outer max keeps a clip that misses its parent from turning inside out: 150 to 200 pushed
    // within 0 to 100 becomes 150 to 150, of no width.
    _clips.push_back({low, glm::max(low, glm::min(screenRect.max, _clips.back().max))});
}

void DrawList::PopClip() {
    // The screen's own clip stays whatever is popped, since screen() reads the front and the
    // adding methods read the back.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::IndicesMeeting(const Batch& batch, const Rect& area, std::vector<int>& indices, std::size_t fromShape,
                              std::size_t endShape) const {
    indices.clear();
    const std::size_t first = std::max(batch.firstShape, fromShape);
    const std::size_t end = std::min(batch.firstShape + batch.shapeCount, endShape);
    // The inner min makes the count 0 when the ranges do not meet. For shapes 10 to 14 and a
    // fromShape of 20, first is 20 and end 15, and 15 - 15 leaves none.
    for (const Shape& shape : std::span(_shapes).subspan(first, end - std::min(first, end))) {
        if (shape.bounds.Overlaps(area)) {
            const auto own = std::span(_indices).subspan(shape.firstIndex, shape.indexCount);
            indices.insert(indices.end(), own.begin(), own.end());
        }
    }
}

bool DrawList::Covers(const Shape& shape, const Rect& area) const {
    static constexpr std::array QuadCorners{0, 1, 2, 0, 2, 3};
    const auto contains = [&area](const Rect& rect) {
        return rect.min.x <= area.min.x && rect.min.y <= area.min.y && rect.max.x >= area.max.x &&
               rect.max.y >= area.max.y;
    };
    if (shape.vertexCount != 4 || shape.indexCount != QuadCorners.size() || !contains(shape.clip) ||
        !contains(shape.bounds)) {
        return false;
    }
    const auto indices = std::span(_indices).subspan(shape.firstIndex, shape.indexCount);
    for (std::size_t index = 0; index < indices.size(); ++index) {
        // Stored indices count from the batch, so the shape's base is taken off first: a second
        // quad holds 4, 5, 6, 4, 6, 7, which less 4 is the expected pattern.
        if (indices[index] - shape.indexBase != QuadCorners.at(index)) {
            return false;
        }
    }
    // The four corners of a mapped rectangle, each at a corner of their box, make an upright one; its two triangles
    // then fill it.
    const auto corners = std::span(_vertices).subspan(shape.firstVertex, shape.vertexCount);
    Rect box{corners.front().position, corners.front().position};
    for (const ScreenVertex& corner : corners) {
        box = box.Including(corner.position);
    }
    // Additive corners have alpha 0 and so fail here, as they must: they let what is beneath show
    // through.
    return contains(box) && std::ranges::all_of(corners, [&box](const ScreenVertex& corner) {
               return corner.color.a == std::numeric_limits<std::uint8_t>::max() &&
                      (corner.position.x == box.min.x || corner.position.x == box.max.x) &&
                      (corner.position.y == box.min.y || corner.position.y == box.max.y);
           });
}

void DrawList::Extend(const Texture* texture, std::size_t vertexCount, std::span<const int> indices) {
    // Additive and ordinary shapes may share a batch, because the difference lies in their vertex
    // colours alone.
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clips.back()) {
        _batches.push_back({texture, _clips.back(), _vertices.size(), 0, _indices.size(), 0, {}, _shapes.size(), 0});
    }
    Batch& batch = _batches.back();
    ++batch.shapeCount;
    _shapes.push_back({.texture = texture != nullptr ? texture->serial() : 0,
                       .version = texture != nullptr ? texture->version() : 0,
                       .clip = _clips.back(),
                       .bounds = {},
                       .firstVertex = _vertices.size(),
                       .vertexCount = vertexCount,
                       .firstIndex = _indices.size(),
                       .indexCount = indices.size(),
                       .indexBase = static_cast<int>(batch.vertexCount)});
    for (const int index : indices) {
        // With 4 vertices already in the batch, a shape's index 2 is stored as 6.
        _indices.push_back(static_cast<int>(batch.vertexCount) + index);
    }
    // Raised only now, because the shape's base and the indices above need the count from before
    // this shape.
    batch.vertexCount += vertexCount;
    batch.indexCount += indices.size();
}

void DrawList::EndShape() {
    Shape& shape = _shapes.back();
    // The box starts inside out, so that the first vertex sets both of its corners.
    Rect around{Vec2(std::numeric_limits<float>::infinity()), Vec2(-std::numeric_limits<float>::infinity())};
    for (const ScreenVertex& vertex : std::span(_vertices).subspan(shape.firstVertex, shape.vertexCount)) {
        if (std::isnan(vertex.position.x) || std::isnan(vertex.position.y)) {
            // Such a corner has no place: the shape may show anywhere within its clip.
            around = shape.clip;
            break;
        }
        around = around.Including(vertex.position);
    }
    // Still inside out means that the shape has no vertices; it gets an empty box at its clip's
    // corner.
    if (around.min.x > around.max.x) {
        around = {shape.clip.min, shape.clip.min};
    }
    const Vec2 low = glm::max(around.min, shape.clip.min);
    shape.bounds = {low, glm::max(low, glm::min(around.max, shape.clip.max))};
    Batch& batch = _batches.back();
    // A batch's first shape has base 0 and sets the box outright, as the one made with the batch
    // surrounds nothing yet.
    batch.bounds = shape.indexBase == 0 ? shape.bounds
                                        : Rect{glm::min(batch.bounds.min, shape.bounds.min),
                                               glm::max(batch.bounds.max, shape.bounds.max)};
}

}  // namespace engine
