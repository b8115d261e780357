// A scene file, read into objects as a scene load does before it activates them.
#include "engine/assets/Assets.h"
#include "engine/scene/ObjectReader.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& shared = fuzz::FuzzWorld::Get();
    // Beside the shipped scenes, so that the input may name their fragments and templates.
    const std::string path = "scenes/Fuzzed.scene.json";
    shared.Write(path, fuzz::TextOf(data, size));
    try {
        static_cast<void>(engine::ReadScene(shared.world().assets(), path));
    } catch (const engine::ContentError&) {
        // Refused with its file and field.
    }
    return 0;
}
