/*
 * Places a skeleton in the world: creation starts the authored animation, each animation step
 * passes the frame's time on, and the object's transform carries the pose into bounds and drawing.
 */
#include "engine/skeleton/WorldSkeleton.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Both methods use track 0; "Play" runs once, "Loop" repeats.
const auto registered =
    ComponentType<WorldSkeleton>("WorldSkeleton")
        .Method(
            "Play", +[](WorldSkeleton& skeleton, const std::string& name) { skeleton.Play(name); })
        .Method(
            "Loop", +[](WorldSkeleton& skeleton, const std::string& name) { skeleton.Play(name, true); });

}  // namespace

void WorldSkeleton::Describe(Fields& fields) {
    Renderer::Describe(fields);
    DescribeSkeleton(fields);
    fields("color", color);
}

Rect WorldSkeleton::bounds() const { return transform().LocalToWorld().Bounds(PoseBounds()); }

void WorldSkeleton::Draw(DrawList& list, const Affine& worldToScreen) const {
    // Applied from right to left: skeleton to world, then to screen.
    DrawPose(list, worldToScreen * transform().LocalToWorld(), color);
}

void WorldSkeleton::OnCreated() {
    Renderer::OnCreated();
    PlayAuthored();
}

void WorldSkeleton::OnAnimate() { Advance(Time().deltaTime()); }

}  // namespace engine
