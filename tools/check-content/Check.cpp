/*
 * Keeps the one list of checks, to which both registering functions append; a level check is
 * wrapped so that it too runs on a path.
 */
#include "check-content/Check.h"

namespace check {

std::vector<FileCheck>& FileChecks() {
    // Built on first use, so registrations made during static initialization find it ready,
    // whichever source file comes first.
    static std::vector<FileCheck> checks;
    return checks;
}

bool ForFiles(std::string ending, void (*run)(engine::Assets&, const std::string&)) {
    FileChecks().push_back({std::move(ending), run});
    return true;
}

bool ForLevels(void (*run)(const game::LevelDataSO&)) {
    const auto loadAndRun = [run](engine::Assets& assets, const std::string& path) {
        run(*assets.Load<game::LevelDataSO>(path));
    };
    FileChecks().push_back({"/level.json", loadAndRun});
    return true;
}

}  // namespace check
