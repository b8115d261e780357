// A skeleton file, read as the game reads it, then posed at the start and part-way through each of its animations.
#include "engine/assets/Assets.h"
#include "engine/skeleton/Pose.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& shared = fuzz::FuzzWorld::Get();
    // Beside the shipped moth, so that the input may name its pictures.
    const std::string path = "levels/001/fuzzed.skeleton.json";
    shared.Write(path, fuzz::TextOf(data, size));
    try {
        const auto skeleton = shared.world().assets().Load<engine::SkeletonData>(path);
        engine::Pose pose;
        for (const engine::SkeletonClip& clip : skeleton->animations) {
            for (const float time : {0.0F, clip.duration / 2, clip.duration}) {
                pose.SetUp(*skeleton);
                pose.Apply(*skeleton, clip, time);
            }
        }
    } catch (const engine::ContentError&) {
        // Refused with its file and field.
    }
    return 0;
}
