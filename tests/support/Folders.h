/*
 * Gives tests the source and build folders, and a temporary one.
 */
#pragma once

#include <filesystem>

#include "engine/base/TempFolder.h"

namespace test {

using engine::TempFolder;

std::filesystem::path SourceFolder();
std::filesystem::path BuildFolder();

}  // namespace test
