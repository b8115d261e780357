/*
 * Places a skeleton's pose on a canvas, starting its authored animation at creation and advancing
 * it by the frame's deltaTime.
 */
#include "engine/ui/UiSkeleton.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const auto registered = ComponentType<UiSkeleton>("UiSkeleton");

}  // namespace

void UiSkeleton::Describe(Fields& fields) {
    Graphic::Describe(fields);
    DescribeSkeleton(fields);
}

void UiSkeleton::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    // The scale applies to the pose first, then the canvas transform.
    DrawPose(list, toScreen * Affine::From(Vec2(0), 0, Vec2(CanvasUnitsPerWorldUnit)), tint);
}

void UiSkeleton::OnCreated() {
    Graphic::OnCreated();
    PlayAuthored();
}

void UiSkeleton::OnAnimate() { Advance(Time().deltaTime()); }

}  // namespace engine
