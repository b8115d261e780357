/*
 * Makes a uniquely named directory when built and deletes it with its contents when destroyed.
 */
#include "engine/base/TempFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace engine {
namespace fs = std::filesystem;

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "cluebloom-XXXXXX";
    // mkdtemp fills in the six X's in place, so afterwards the pattern is the real path.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    // Keeps remove_all from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempFolder::Write(const fs::path& file, std::string_view text) const {
    fs::path target = _path / file;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
    return target;
}

}  // namespace engine
