#include "support/Folders.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace test {
namespace fs = std::filesystem;

fs::path SourceFolder() { return SOURCE_DIR; }

fs::path BuildFolder() { return BINARY_DIR; }

TempFolder::TempFolder() {
    std::string pattern = fs::temp_directory_path() / "cluebloom-test-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("Cannot make " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

fs::path TempFolder::Write(const fs::path& file, std::string_view text) const {
    fs::path target = _path / file;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << text;
    return target;
}

}  // namespace test
