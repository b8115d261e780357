#pragma once

namespace engine {

/// Has the C library give every large block back to the system when it is freed, and keep few heaps for threads.
/// Pictures are decoded on worker threads in blocks of every size and freed on the main thread; left to its own
/// rules, the library raises its threshold for such blocks after the first is freed, keeps later ones in its heaps,
/// and the process grows with every level that is loaded. Call it once, before the first world.
void ReturnLargeBlocksToSystem();

}  // namespace engine
