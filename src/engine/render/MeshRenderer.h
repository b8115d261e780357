#pragma once

#include <string>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace engine {

/// Flat triangles, made by code.
struct Mesh {
    std::string name;
    std::vector<Vertex> vertices;
    std::vector<int> triangles;  ///< Three indices into `vertices` for each.

    [[nodiscard]] Rect bounds() const;
};

/// Shows a mesh in its object's space, plain or textured.
class MeshRenderer : public Renderer {
public:
    void Describe(Fields& fields) override;

    Mesh mesh;
    TextureRef texture;
    Color color;
    bool additive = false;

    [[nodiscard]] Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) const override;

protected:
    [[nodiscard]] bool IsTransparent() const override { return mesh.triangles.empty() || color.a <= 0; }
};

}  // namespace engine
