#pragma once

#include "engine/skeleton/Skeleton.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// A skeleton on a canvas, with its root at the rectangle's pivot. It lets touches through unless told.
class UiSkeleton : public Graphic, public Skeleton {
public:
    UiSkeleton() { raycastTarget = false; }

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

protected:
    void OnCreated() override;
    void OnAnimate() override;
};

}  // namespace engine
