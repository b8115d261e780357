#pragma once

#include <vector>

#include "engine/skeleton/SkeletonData.h"

namespace engine {

/// How every bone and slot of a skeleton stands at one moment. It keeps its memory from one use to the next.
struct Pose {
    std::vector<BonePlacement> bones;
    std::vector<SlotLook> slots;

    void SetUp(const SkeletonData& data);

    /// Changes what the clip keys and leaves the rest.
    void Apply(const SkeletonData& data, const SkeletonClip& clip, float time);

    /// Bones turn the short way. Attachments cannot be blended, and are those of `target` at any weight.
    void BlendTowards(const Pose& target, float weight);
};

}  // namespace engine
