// A check logs what it finds, as a warning or an error, or throws `ContentError`. To add one, put a source file into
// checks/ and register it there:
//
//     const auto registered = check::ForLevels(&CheckHatDrop);
//     const auto registered = check::ForFiles(".theme.json", &CheckTheme);
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/data/LevelDataSO.h"

namespace check {

struct FileCheck {
    std::string ending;
    std::function<void(engine::Assets& assets, const std::string& path)> run;
};

/// The list is filled before `main` and only read afterwards.
std::vector<FileCheck>& FileChecks();

/// Runs `run` for every file, JSON or picture, whose path from the content folder has that ending.
bool ForFiles(std::string ending, void (*run)(engine::Assets& assets, const std::string& path));

/// Runs `run` for every level that loads.
bool ForLevels(void (*run)(const game::LevelDataSO& level));

}  // namespace check
