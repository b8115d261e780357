#pragma once

namespace test {

/// Keeps Mesa's GL libraries that are loaded now in memory until the process ends.
///
/// They allocate blocks that they never free, and SDL unloads them whenever its video closes. The leak checker then
/// finds those blocks unreachable, allocated by a module that it can no longer name. Kept loaded, the blocks stay
/// reachable through the libraries' own globals, and a leak of ours is still found. Call it once a picture has been
/// drawn, so that the driver is loaded.
void PinGraphicsLibraries();

}  // namespace test
