/*
 * Measures a mesh and hands its triangles to the draw list, placed by the object's transform.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<MeshRenderer>("MeshRenderer");

}  // namespace

Rect Mesh::bounds() const {
    // Starting from the first vertex, not the origin, keeps a mesh that lies far from it tightly
    // boxed.
    Rect box = vertices.empty() ? Rect{} : Rect::Around(vertices.front().position, Vec2(0));
    for (const Vertex& vertex : vertices) {
        box = box.Including(vertex.position);
    }
    return box;
}

void MeshRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("texture", texture);
    fields("color", color);
    fields("additive", additive);
}

Rect MeshRenderer::bounds() const { return transform().LocalToWorld().Bounds(mesh.bounds()); }

void MeshRenderer::Draw(DrawList& list, const Affine& worldToScreen) const {
    // The product applies from the right: object to world, then world to screen.
    list.AddTriangles({texture.get(), color, additive}, worldToScreen * transform().LocalToWorld(), mesh.vertices,
                      mesh.triangles);
}

}  // namespace engine
