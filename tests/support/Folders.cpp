/*
 * Returns the two folders whose paths were fixed when the tests were compiled.
 */
#include "support/Folders.h"

namespace test {
namespace fs = std::filesystem;

fs::path SourceFolder() { return SOURCE_DIR; }

fs::path BuildFolder() { return BINARY_DIR; }

}  // namespace test
