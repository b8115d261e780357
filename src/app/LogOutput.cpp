/*
 * Listens to the engine's log and passes each line to a spdlog logger with two sinks, a rotating
 * file in the data folder and the error stream. Both last as long as the LogOutput.
 */
#include "app/LogOutput.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace app {
namespace {

// 1,048,576 bytes a file; with the two older ones kept, the log takes about 3 MiB at most.
constexpr std::size_t FileBytes = 1 << 20;
constexpr std::size_t OlderFiles = 2;

spdlog::level::level_enum LevelOf(engine::LogLevel level) {
    switch (level) {
        case engine::LogLevel::Info: return spdlog::level::info;
        case engine::LogLevel::Warning: return spdlog::level::warn;
        // Exception lands here, so it is written as an error.
        default: return spdlog::level::err;
    }
}

engine::Log::Listener::Handler MakeWriter(const std::filesystem::path& dataFolder, bool verbose) {
    // The single-threaded sinks will do, since the log calls one listener at a time.
    auto file =
        std::make_shared<spdlog::sinks::rotating_file_sink_st>(dataFolder / "cluebloom.log", FileBytes, OlderFiles);
    file->set_pattern("%Y-%m-%d %T.%e %l: %v");
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    console->set_pattern("%^%l%$: %v");
    // Set on this sink alone: the file gets informational lines even when the console shows only
    // warnings and errors.
    console->set_level(verbose ? spdlog::level::info : spdlog::level::warn);

    auto logger = std::make_shared<spdlog::logger>("cluebloom", spdlog::sinks_init_list{file, console});
    // Flushes after each line from info up, so the last ones before a crash are not left in a
    // buffer.
    logger->flush_on(spdlog::level::info);
    return [logger](engine::LogLevel level, std::string_view text) { logger->log(LevelOf(level), text); };
}

}  // namespace

LogOutput::LogOutput(const std::filesystem::path& dataFolder, bool verbose)
    : _listener(MakeWriter(dataFolder, verbose)) {}

}  // namespace app
