/*
 * Settles the content and data folders before a world is made, and turns what goes wrong into
 * messages that name the folder or the option to use.
 */
#include "app/Folders.h"

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "app/BuildInfo.h"

namespace app {
namespace fs = std::filesystem;
namespace {

engine::ContentFolders UsualContent() {
    std::error_code error;
    // The link leads to the running program, so the working directory does not matter. An
    // installed game has one folder for both roles, while a build tree keeps two.
    const fs::path installed = fs::read_symlink("/proc/self/exe", error).parent_path() / build::InstalledContent;
    if (fs::is_directory(installed, error)) {
        return {installed.lexically_normal(), installed.lexically_normal()};
    }
    return {build::ContentFolder, build::BakedFolder};
}

// An unset variable becomes an empty path, so callers test the path and never meet a null pointer.
fs::path FromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

engine::ContentFolders FindContent(const fs::path& chosen) {
    engine::ContentFolders folders = UsualContent();
    if (!chosen.empty()) {
        folders.source = chosen;
    }
    if (std::error_code error; !fs::is_directory(folders.source, error)) {
        throw std::runtime_error(fmt::format("The content folder {} does not exist", folders.source.string()));
    }
    return folders;
}

fs::path DefaultDataFolder() {
    // A relative value counts as unset: XDG_DATA_HOME=data with HOME=/home/me gives
    // /home/me/.local/share/cluebloom.
    if (const fs::path data = FromEnvironment("XDG_DATA_HOME"); data.is_absolute()) {
        return data / "cluebloom";
    }
    if (const fs::path home = FromEnvironment("HOME"); !home.empty()) {
        return home / ".local/share/cluebloom";
    }
    throw std::runtime_error("Neither XDG_DATA_HOME nor HOME is set; name a folder for the saves with --data-dir");
}

void PrepareDataFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    // Creating a folder that already exists succeeds whatever its permissions, so access is asked
    // too; X is needed to reach files inside. Its errno joins the same error code, and one throw
    // serves both failures.
    if (!error && access(folder.c_str(), R_OK | W_OK | X_OK) != 0) {
        error.assign(errno, std::generic_category());
    }
    if (error) {
        throw std::runtime_error(
            fmt::format("The data folder {} cannot be used: {}", folder.string(), error.message()));
    }
}

}  // namespace app
