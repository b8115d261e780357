#pragma once

#include <cstddef>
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

    [[nodiscard]] const Rect& screen() const { return _clips.front(); }
    [[nodiscard]] Color background() const { return _background; }
    [[nodiscard]] std::span<const Batch> batches() const { return _batches; }
    [[nodiscard]] std::span<const ScreenVertex> vertices() const { return _vertices; }
    [[nodiscard]] std::span<const int> indices() const { return _indices; }

private:
    /// Adds indices for the `vertexCount` vertices that the caller appends next.
    void Extend(const Texture* texture, std::size_t vertexCount, std::span<const int> indices);

    Color _background;
    std::vector<Rect> _clips{Rect{}};
    std::vector<Batch> _batches;
    std::vector<ScreenVertex> _vertices;
    std::vector<int> _indices;
};

}  // namespace engine
