#pragma once

#include "engine/render/Renderer.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

/// A skeleton in the world, with its root at the object's place. All of its slots draw at the one sorting order.
class WorldSkeleton : public Renderer, public Skeleton {
public:
    Color color;

    void Describe(Fields& fields) override;

    [[nodiscard]] Rect bounds() const override;
    void Draw(DrawList& list, const Affine& worldToScreen) const override;

protected:
    void OnCreated() override;
    void OnAnimate() override;
    [[nodiscard]] bool IsTransparent() const override { return !data() || color.a <= 0; }
};

}  // namespace engine
