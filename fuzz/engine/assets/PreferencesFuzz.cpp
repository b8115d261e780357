// A preferences file as the disk may leave it: the values are read, changed and saved again.
#include <filesystem>

#include "engine/assets/Preferences.h"
#include "support/FuzzWorld.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FuzzWorld::Get();
    const engine::TempFolder folder;
    folder.Write(std::string(engine::Preferences::FileName), fuzz::TextOf(data, size));
    {
        engine::Preferences preferences(folder.path());
        static_cast<void>(preferences.GetInt("LevelCurrent"));
        static_cast<void>(preferences.GetFloat("LevelCurrent"));
        static_cast<void>(preferences.GetString("LevelCurrent"));
        preferences.SetInt("LevelCurrent", 3);
        preferences.SetString("NameUser", "Mai");
        static_cast<void>(preferences.Save());
    }
    // What was saved reads back, whatever the file held before.
    const engine::Preferences again(folder.path());
    if (again.GetInt("LevelCurrent") != 3 || again.GetString("NameUser") != "Mai") {
        std::abort();
    }
    return 0;
}
