/*
 * Makes one world on first use and keeps it for the process, so what one input writes is still
 * there for the next unless it is written over. The constructor fills the temporary content folder
 * before Restart opens a world on it.
 */
#include "support/FuzzWorld.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

fs::path BakedFolder() {
    if (const char* chosen = std::getenv("CLUEBLOOM_FUZZ_BAKED"); chosen != nullptr && *chosen != '\0') {
        return chosen;
    }
    return fs::path(SOURCE_DIR) / "build/release/baked";
}

}  // namespace

FuzzWorld& FuzzWorld::Get() {
    static FuzzWorld shared;
    return shared;
}

FuzzWorld::FuzzWorld()
    : _faults([](engine::LogLevel level, std::string_view text) {
          // Lower levels pass unnoticed, as malformed input may well cause warnings. The abort is
          // what makes the fuzzer count the input as a crash.
          if (level == engine::LogLevel::Exception) {
              fmt::print(stderr, "{}\n", text);
              std::abort();
          }
      }) {
    fs::copy(fs::path(SOURCE_DIR) / "content", _content.path(), fs::copy_options::recursive);
    Restart();
}

void FuzzWorld::Write(const std::string& path, std::string_view bytes) const { _content.Write(path, bytes); }

void FuzzWorld::Restart() {
    using namespace std::chrono_literals;
    // Destroyed first, so that two worlds never share the data folder; references taken from
    // world() end here.
    _world.reset();
    _world = std::make_unique<engine::World>(
        engine::WorldOptions{.contentFolder = _content.path(),
                             .bakedFolder = BakedFolder(),
                             .dataFolder = _data.path(),
                             .simulatedStart = std::chrono::sys_days(2026y / 3 / 10) + 12h});
}

}  // namespace fuzz
