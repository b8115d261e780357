// A level file, read as the game reads it when the level is loaded.
#include "core/data/LevelDataSO.h"
#include "engine/assets/Assets.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld& shared = fuzz::FuzzWorld::Get();
    // In a shipped level's folder, so that the input may name that level's pictures.
    const std::string path = "levels/002/level.json";
    shared.Write(path, fuzz::TextOf(data, size));
    try {
        const auto level = shared.world().assets().Load<game::LevelDataSO>(path);
        static_cast<void>(level->GetParsedCharacters());
        static_cast<void>(level->GetStrippedCode());
        static_cast<void>(level->GetSortedBackgrounds());
    } catch (const engine::ContentError&) {
        // Refused with its file and field: what a broken level should give.
    }
    return 0;
}
