// Cluebloom in a window.
#include <cstdio>
#include <optional>
#include <random>

#include <CLI/CLI.hpp>

#include "app/Application.h"
#include "app/BuildInfo.h"
#include "app/DataFolderLock.h"
#include "app/Folders.h"
#include "app/LaunchOptions.h"
#include "app/LogOutput.h"
#include "engine/assets/JsonNode.h"
#include "engine/base/HeapPolicy.h"
#include "engine/host/Host.h"
#include "engine/render/UploadQueue.h"

namespace {

// Locals are destroyed in reverse order: the window goes first, then the application, and last the
// log and the folder lock, so both still stand while the application shuts down.
void Play(const app::LaunchOptions& launch, bool verbose) {
    const engine::ContentFolders content = app::FindContent(launch.contentFolder);
    const app::Settings settings = app::Settings::Load(launch.settingsFile);
    const auto dataFolder = launch.dataFolder.empty() ? app::DefaultDataFolder() : launch.dataFolder;
    app::PrepareDataFolder(dataFolder);
    const app::DataFolderLock lock(dataFolder);  // Ahead of everything that writes there, the log included.
    const app::LogOutput log(dataFolder, verbose);

    app::Application application({.contentFolder = content.source,
                                  .bakedFolder = content.baked,
                                  .dataFolder = dataFolder,
                                  .seed = std::random_device()()},
                                 settings);
    engine::World& world = application.world();
    // The first scene is read, and its pictures decoded, while the window opens.
    world.assets().backlog = std::make_shared<engine::UploadQueue>();
    application.ReadAhead();
    std::optional<engine::Image> icon;
    // `icon` is assigned only after both reading and decoding have succeeded, so the check below
    // tells whether there is a picture to set.
    engine::Guarded([&] {
        const std::filesystem::path file = world.assets().BakedFile("ui/icon.svg", ".png");
        icon = engine::Image::FromPng(engine::ReadFile(file, file.string()), file.string());
    });
    engine::Host host({.title = "Cluebloom", .size = launch.size});
    host.Attach(world);
    if (icon) {
        host.SetIcon(std::move(*icon));
    }
    // Comes after the world is attached to the window. `Run` is the last step: once it returns,
    // everything above is torn down.
    application.Start();
    host.Run(world);
}

}  // namespace

int main(int argc, char** argv) {
    engine::ReturnLargeBlocksToSystem();
    try {
        // Declared ahead of the parser, which keeps a reference to `verbose` and writes to it
        // while parsing.
        app::LaunchOptions launch;
        bool verbose = false;
        CLI::App commandLine("Cluebloom: find the word that each little scene hides.");
        launch.AddTo(commandLine);
        commandLine.add_flag("--verbose", verbose, "Show the whole log on the console");
        commandLine.set_version_flag("--version", fmt::format("Cluebloom {}", build::Version));
        // A value here ends the program with that exit code before the settings, the data folder
        // or a window are touched.
        if (const std::optional<int> exitCode = app::ParseCommandLine(commandLine, argc, argv)) {
            return *exitCode;
        }
        Play(launch, verbose);
        return 0;
    } catch (const std::exception& error) {
        // A failure during start-up or play that derives from `std::exception` ends here, as one
        // line on stderr and exit code 1.
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
