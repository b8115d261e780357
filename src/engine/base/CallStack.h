#pragma once

#include <string>

namespace engine {

/// The calls that led here, innermost first and one to a line, as "program(+offset)": what addr2line reads.
std::string CallStack();

}  // namespace engine
