/*
 * Builds a skeleton's pose in layers: SetUp sizes it and puts everything in its setup state, Apply
 * lays a clip over that, and BlendTowards mixes in a second pose. The latter two index without
 * checks, so both poses must have been set up from the same data.
 */
#include "engine/skeleton/Pose.h"

namespace engine {

void Pose::SetUp(const SkeletonData& data) {
    bones.resize(data.bones.size());
    slots.resize(data.slots.size());
    std::ranges::transform(data.bones, bones.begin(), &SkeletonData::Bone::setup);
    std::ranges::transform(data.slots, slots.begin(), &SkeletonData::Slot::setup);
}

void Pose::Apply(const SkeletonData& data, const SkeletonClip& clip, float time) {
    for (const SkeletonClip::BoneKeys& keys : clip.bones) {
        const BonePlacement& setup = data.bones[keys.bone].setup;
        BonePlacement& bone = bones[keys.bone];
        // Keys count from the setup, not from what the bone holds: with a setup rotation of 10, a
        // key of 30 gives 40 whatever an earlier clip left.
        if (const std::optional<Vec2> shift = keys.position.At(time)) {
            bone.position = setup.position + *shift;
        }
        if (const std::optional<float> turn = keys.rotation.At(time)) {
            bone.rotation = setup.rotation + *turn;
        }
        if (const std::optional<Vec2> factor = keys.scale.At(time)) {
            bone.scale = setup.scale * *factor;
        }
    }
    for (const SkeletonClip::SlotKeys& keys : clip.slots) {
        SlotLook& slot = slots[keys.slot];
        slot.color = keys.color.At(time).value_or(slot.color);
        slot.attachment = keys.attachment.At(time).value_or(slot.attachment);
    }
}

void Pose::BlendTowards(const Pose& target, float weight) {
    for (std::size_t i = 0; i < bones.size(); ++i) {
        bones[i].position = Lerp(bones[i].position, target.bones[i].position, weight);
        // From 350 to 10 at weight 0.5, the difference is 20 and the result 360; it is not
        // wrapped.
        bones[i].rotation += DeltaAngle(bones[i].rotation, target.bones[i].rotation) * weight;
        bones[i].scale = Lerp(bones[i].scale, target.bones[i].scale, weight);
    }
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i] = {target.slots[i].attachment, Lerp(slots[i].color, target.slots[i].color, weight)};
    }
}

}  // namespace engine
