/*
 * Ties the shared options to the fields of a LaunchOptions and turns the outcome of parsing into a
 * decision to run or to exit. AddTo has to be called before ParseCommandLine.
 */
#include "app/LaunchOptions.h"

#include <CLI/CLI.hpp>

#include "engine/base/Text.h"

namespace app {
namespace {

engine::Vec2 ParseSize(const std::string& written) {
    constexpr int Least = 64;
    constexpr int Most = 8192;
    const std::vector<std::string> sides = engine::text::Split(written, 'x');
    // A side that is no number becomes 0 and fails the lower limit. "540" alone is both front and
    // back, so only the count of sides refuses it, as it does "540x960x2".
    const int width = engine::text::Parse<int>(sides.front()).value_or(0);
    const int height = engine::text::Parse<int>(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < Least || std::max(width, height) > Most) {
        throw CLI::ValidationError(
            "--size",
            fmt::format("\"{}\" is not a size such as 540x960, each side from {} to {}", written, Least, Most));
    }
    return {width, height};
}

}  // namespace

// CLI11 keeps references to these fields and the lambda keeps `this`, so the object must stay
// where it is until parsing is over.
void LaunchOptions::AddTo(CLI::App& commandLine) {
    commandLine.add_option("--data-dir", dataFolder, "Where saves and the log are kept")->type_name("DIR");
    commandLine.add_option("--content", contentFolder, "Another content folder")->type_name("DIR");
    commandLine.add_option("--settings", settingsFile, "A settings file")->type_name("FILE");
    commandLine
        .add_option_function<std::string>(
            "--size", [this](const std::string& written) { size = ParseSize(written); }, "The screen's size")
        ->type_name("WxH");
}

std::optional<int> ParseCommandLine(CLI::App& commandLine, int argc, char** argv) {
    try {
        commandLine.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // Prints the help or the error. Help gives 0, and CLI11's various error codes all become
        // 1.
        return commandLine.exit(error) == 0 ? 0 : 1;
    }
}

}  // namespace app
