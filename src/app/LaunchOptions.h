#pragma once

#include <filesystem>
#include <optional>

#include "engine/base/Math.h"

namespace CLI {
class App;
}

namespace app {

/// The command-line options that the game and playtest share. Paths that were not given are empty.
struct LaunchOptions {
    std::filesystem::path dataFolder;
    std::filesystem::path contentFolder;
    std::filesystem::path settingsFile;
    std::optional<engine::Vec2> size;

    void AddTo(CLI::App& commandLine);
};

/// Parses the command line. When the program is not to run (help, version, a bad option), gives its exit code.
std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv);

}  // namespace app
