#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Image.h"

namespace engine {

class Sprite;
class Texture;

/// What triangles are filled with. The texture must live until the frame has been drawn; without one they are plain.
struct Paint {
    const Texture* texture = nullptr;
    Color color;
    bool additive = false;
};

/// In a texture, (0, 0) is the bottom left and (1, 1) the top right.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color;  ///< Multiplied with the paint's.
};

/// One frame's triangles in the order of drawing, in screen pixels from the bottom left. It keeps its memory from frame
/// to frame, and joins neighbours with the same texture and clip into one batch.
class DrawList {
public:
    static inline const Rect WholeTexture{{0, 0}, {1, 1}};

    /// The colour is premultiplied. An additive one has alpha 0, so that one blend mode serves both kinds.
    struct ScreenVertex {
        Vec2 position;
        Vec2 uv;
        Pixel color;
    };

    /// Its indices count from its first vertex.
    struct Batch {
        const Texture* texture;
        Rect clip;
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
        Rect bounds;  ///< Around its shapes' boxes.
        std::size_t firstShape;
        std::size_t shapeCount;
    };

    /// What one call put in the list, as the search for what changed since the last frame compares it: the texture by
    /// its serial and version, the clip, and its own vertices and indices.
    struct Shape {
        std::uint64_t texture;  ///< Its serial; 0 for none.
        std::uint64_t version;
        Rect clip;
        Rect bounds;  ///< Around its vertices, within its clip; of no size when it shows nowhere.
        std::size_t firstVertex;
        std::size_t vertexCount;
        std::size_t firstIndex;
        std::size_t indexCount;
        int indexBase;  ///< Its indices count from this, which is where it starts in its batch.
    };

    /// Starts a frame.
    void Reset(Vec2 screenSize, Color background = {0, 0, 0, 1});

    // Each maps its geometry by `toScreen`.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, Color color = {}, bool additive = false);
    void AddQuad(const Paint& paint, const Affine& toScreen, const Rect& rect, const Rect& uv = WholeTexture);
    void AddTriangles(const Paint& paint, const Affine& toScreen, std::span<const Vertex> vertices,
                      std::span<const int> indices);

    /// Until the matching pop, nothing shows outside this screen rectangle, nor outside those pushed before.
    void PushClip(const Rect& screenRect);
    void PopClip();

    /// Has this frame drawn whole, whatever changed: for what cannot be compared with the last frame shape by shape.
    void DrawWhole() { _drawnWhole = true; }
    [[nodiscard]] bool drawnWhole() const { return _drawnWhole; }

    [[nodiscard]] const Rect& screen() const { return _clips.front(); }
    [[nodiscard]] Color background() const { return _background; }
    [[nodiscard]] std::span<const Batch> batches() const { return _batches; }
    [[nodiscard]] std::span<const Shape> shapes() const { return _shapes; }
    [[nodiscard]] std::span<const ScreenVertex> vertices() const { return _vertices; }
    [[nodiscard]] std::span<const int> indices() const { return _indices; }

    /// The indices of those of the batch's shapes whose box meets `area`, in order, as the batch's own count them;
    /// only of the shapes from the list's `fromShape` on, and before `endShape`.
    void IndicesMeeting(const Batch& batch, const Rect& area, std::vector<int>& indices, std::size_t fromShape = 0,
                        std::size_t endShape = std::numeric_limits<std::size_t>::max()) const;

    /// Whether the shape is an upright rectangle, opaque at every corner, that covers all of `area` within its clip:
    /// drawn with an opaque texture, or none, it hides whatever lies under it there.
    [[nodiscard]] bool Covers(const Shape& shape, const Rect& area) const;

private:
    /// Adds indices for the `vertexCount` vertices that the caller appends next.
    void Extend(const Texture* texture, std::size_t vertexCount, std::span<const int> indices);
    /// Notes the shape of the vertices that `Extend` has just made room for, once they are in.
    void EndShape();

    Color _background;
    bool _drawnWhole = false;
    std::vector<Rect> _clips{Rect{}};
    std::vector<Batch> _batches;
    std::vector<Shape> _shapes;
    std::vector<ScreenVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
