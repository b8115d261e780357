#pragma once

#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"

namespace engine {

/// Closed paths, which may be concave and have holes. Unless told, they are the outline of the sprite that was beside
/// it when it was created; without one there are none, and nothing hits it.
class PolygonCollider : public Collider {
public:
    void Describe(Fields& fields) override;

    /// In the object's own units, as `Sprite::outline` gives them.
    void SetPaths(Outline paths);
    [[nodiscard]] const Outline& paths() const;

protected:
    void OnCreated() override { SetPaths(paths()); }
    [[nodiscard]] Shape Build(const Affine& toWorld) const override { return Shape::Polygon(paths(), toWorld); }

private:
    std::optional<Outline> _paths;
};

}  // namespace engine
