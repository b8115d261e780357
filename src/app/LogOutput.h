#pragma once

#include <filesystem>

#include "engine/base/Log.h"

namespace app {

/// While it lives, warnings and errors go to the console and every line to a rotating file in the data folder; with
/// `verbose`, every line goes to the console too. Throws when the file cannot be opened.
class LogOutput {
public:
    LogOutput(const std::filesystem::path& dataFolder, bool verbose);

private:
    engine::Log::Listener _listener;
};

}  // namespace app
