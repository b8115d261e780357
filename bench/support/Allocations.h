// The bench program replaces the global operator new, so that a benchmark can count what a frame allocates.
#pragma once

#include <cstdint>

namespace bench {

/// Every allocation through operator new in this process so far, on any thread.
std::uint64_t AllocationsSoFar();

}  // namespace bench
