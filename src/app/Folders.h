// Where the game finds its content and keeps its saves.
#pragma once

#include <filesystem>

#include "engine/assets/Assets.h"

namespace app {

/// The content installed beside the program, or else that of the tree it was built in. `chosen`, unless empty, replaces
/// it; pictures and sounds that are not baked there are still taken from the usual place. Throws for a missing folder.
engine::ContentFolders FindContent(const std::filesystem::path& chosen = {});

/// $XDG_DATA_HOME/cluebloom
std::filesystem::path DefaultDataFolder();

/// Makes the folder if need be, and throws unless the game can read and write in it.
void PrepareDataFolder(const std::filesystem::path& folder);

}  // namespace app
