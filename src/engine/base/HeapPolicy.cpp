#include "engine/base/HeapPolicy.h"

#include <malloc.h>

namespace engine {
namespace {

// Decoded pictures and sounds are larger than this; the game's own records are far smaller.
constexpr int LargeBlockBytes = 256 * 1024;
constexpr int Heaps = 2;

}  // namespace

void ReturnLargeBlocksToSystem() {
    // A fixed threshold also ends the library's raising of it.
    mallopt(M_MMAP_THRESHOLD, LargeBlockBytes);
    mallopt(M_ARENA_MAX, Heaps);
}

}  // namespace engine
