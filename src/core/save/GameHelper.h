#pragma once

#include <filesystem>

namespace game {

/// The local save file of a board in play.
class GameHelper {
public:
    static std::filesystem::path filePath();
    static bool& IsUseBooster();

    /// Deletes the file and forgets the level that it belonged to.
    static void ClearData();
    static void Delete();
};

}  // namespace game
