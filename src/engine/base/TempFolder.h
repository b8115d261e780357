#pragma once

#include <filesystem>
#include <string_view>

namespace engine {

/// A fresh folder that goes with its owner.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    [[nodiscard]] const std::filesystem::path& path() const { return _path; }

    /// Writes a file below the folder, making the folders on its way.
    std::filesystem::path Write(const std::filesystem::path& file, std::string_view text) const;

private:
    std::filesystem::path _path;
};

}  // namespace engine
