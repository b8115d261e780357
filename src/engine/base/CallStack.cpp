/*
 * Captures at most 32 return addresses, has the C library name them, and cuts each name down to
 * its file and offset.
 */
#include "engine/base/CallStack.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>

#include <execinfo.h>

namespace engine {

std::string CallStack() {
    constexpr int deepest = 32;
    std::array<void*, deepest> frames{};
    const int count = backtrace(frames.data(), deepest);
    const std::unique_ptr<char*, decltype(&std::free)> names(backtrace_symbols(frames.data(), count), &std::free);
    std::string stack;
    // The names are null when memory runs out, and the result is then empty.
    for (std::string_view name : std::span(names.get(), names ? static_cast<std::size_t>(count) : 0)) {
        name = name.substr(0, name.rfind(" ["));  // The absolute address differs from run to run.
        stack.append(stack.empty() ? "" : "\n").append(name.substr(name.rfind('/') + 1));
    }
    return stack;
}

}  // namespace engine
