// playtest: plays the whole game from a script, without a window.
#include <cstdio>
#include <fstream>

#include <CLI/CLI.hpp>

#include "app/DataFolderLock.h"
#include "app/Folders.h"
#include "app/LaunchOptions.h"
#include "engine/base/TempFolder.h"
#include "playtest/Player.h"
#include "playtest/TouchLog.h"

namespace {

constexpr std::size_t LogLinesOnFailure = 12;

// An empty log or touch file means that none is written, and an empty data folder that a temporary
// one is used.
struct Options {
    app::LaunchOptions launch;
    std::uint64_t seed = 1;
    std::filesystem::path logFile;
    std::filesystem::path touchFile;
    std::filesystem::path script;
};

engine::Log::Listener::Handler LogTo(const std::filesystem::path& file) {
    auto stream = std::make_shared<std::ofstream>(file);
    if (!*stream) {
        throw std::runtime_error(fmt::format("The log {} cannot be written", file.string()));
    }
    // The handler shares ownership of the stream, which keeps the file open after `LogTo` returns.
    // Flushing each line keeps the log complete up to a crash.
    return [stream](engine::LogLevel /*level*/, std::string_view text) { *stream << text << '\n' << std::flush; };
}

// Locals go in reverse order, so the phone is gone before the lock is released, the temporary
// folder is dropped and the log listener ends.
void Play(const Options& options, playtest::Journal& journal) {
    std::optional<engine::Log::Listener> log;
    if (!options.logFile.empty()) {
        log.emplace(LogTo(options.logFile));
    }
    std::optional<engine::TempFolder> scratch;
    // `scratch` is filled only when no folder was given, and lives out here so that the folder
    // lasts for the whole run.
    const auto dataFolder = options.launch.dataFolder.empty() ? scratch.emplace().path() : options.launch.dataFolder;
    app::PrepareDataFolder(dataFolder);
    const app::DataFolderLock lock(dataFolder);

    playtest::Phone phone(app::FindContent(options.launch.contentFolder), dataFolder);
    phone.settings = app::Settings::Load(options.launch.settingsFile);
    phone.screenSize = options.launch.size.value_or(phone.screenSize);
    phone.seed = options.seed;
    std::optional<playtest::TouchLog> touches;
    if (!options.touchFile.empty()) {
        phone.touchLog = &touches.emplace(options.touchFile);
    }

    playtest::Player player(phone, journal);
    // A line that fails throws from here, which skips the quit and the log check below.
    player.Play(playtest::Script::Load(options.script));
    // The script may have left the game closed already.
    if (phone.IsRunning()) {
        phone.Quit();
    }
    // Comes after the quit, so that errors logged while closing count too.
    player.CheckLog();
}

}  // namespace

int main(int argc, char** argv) {
    // Stands outside the `try` so that the handler below can still read the end of the log.
    playtest::Journal journal;
    try {
        Options options;
        CLI::App commandLine("Plays Cluebloom from a script, without a window.");
        options.launch.AddTo(commandLine);
        commandLine.add_option("--seed", options.seed, "The same seed gives the same run")->type_name("N");
        commandLine.add_option("--log", options.logFile, "Where to write the game's log")->type_name("FILE");
        commandLine.add_option("--touches", options.touchFile, "Where to write down the touches, in window pixels")
            ->type_name("FILE");
        commandLine.add_option("script", options.script, "The script")->required()->type_name("FILE");
        // A value means that the command line has settled the matter and nothing is played.
        if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv)) {
            return *exitCode;
        }
        Play(options, journal);
        return 0;
    } catch (const std::exception& error) {
        // Failed scripts and failed preparations both end here with exit code 1; the heading is
        // left out when the journal is empty.
        const std::string tail = journal.Tail(LogLinesOnFailure);
        std::fprintf(stderr, "%s\n%s%s", error.what(), tail.empty() ? "" : "The log ends:\n", tail.c_str());
        return 1;
    }
}
