// What every fuzz target shares: one world over a copy of the shipped content.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/base/TempFolder.h"
#include "engine/scene/World.h"

namespace fuzz {

/// A world for the whole run, made on first use, whose content folder is a copy of the game's, so that an input may
/// name the pictures, templates and skeletons that the game ships. Inputs are written into that copy, which is thrown
/// away at the end. Pictures come from the release build's baked folder, or from CLUEBLOOM_FUZZ_BAKED. A fault that the
/// frame loop caught and survived still ends the run, since it is a fault all the same.
class FuzzWorld {
public:
    static FuzzWorld& Get();

    /// Writes `bytes` to `path` below the content folder, in place of what was there.
    void Write(const std::string& path, std::string_view bytes) const;

    /// Where the game keeps its saves.
    [[nodiscard]] const std::filesystem::path& dataFolder() const { return _data.path(); }

    engine::World& world() { return *_world; }

    /// A new world over the same folders, as a second start of the game would be.
    void Restart();

private:
    FuzzWorld();

    engine::Log::Listener _faults;
    engine::TempFolder _content;
    engine::TempFolder _data;
    std::unique_ptr<engine::World> _world;
};

/// The input as text, as the file or answer would carry it.
inline std::string_view TextOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};  // NOLINT(cppcoreguidelines-pro-type-reinterpret-cast)
}

}  // namespace fuzz
