// Loads the shipped game's levels one after another in one process, as fast as they come, and prints the resident
// memory after 40 loads and after 400, so that a level that leaves something behind shows as growth.
#include <cstdio>
#include <fstream>

#include <malloc.h>
#include <unistd.h>

#include "engine/base/HeapPolicy.h"
#include "engine/scene/Hierarchy.h"
#include "playtest/Game.h"
#include "support/ShippedGame.h"

namespace {

constexpr int FirstFolder = 2;
// Every place in the order in turn, so that the 40th load and the 400th show the same level.
constexpr int FirstIndex = 0;
constexpr int LastIndex = 39;
constexpr int FramesAfterReady = 5;
constexpr int Loads = 400;

double Megabytes(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

/// From the kernel's count of this process's pages.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    statm >> size >> resident;
    return Megabytes(static_cast<std::size_t>(resident) * static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
}

}  // namespace

int main() {
    // As the game does.
    engine::ReturnLargeBlocksToSystem();
    bench::ShippedGame game(FirstFolder, false);
    game.paced = false;
    if (!game.WaitUntilPlayable(FramesAfterReady)) {
        std::fprintf(stderr, "The first level never took taps.\n");
        return 1;
    }
    double at40 = 0;
    int index = FirstIndex;
    for (int load = 1; load <= Loads; ++load) {
        index = index == LastIndex ? FirstIndex : index + 1;
        bench::ShippedGame::RequestLevel(index);
        if (!game.SwitchTo(index, FramesAfterReady)) {
            std::fprintf(stderr, "Level %d never took taps.\n", index + 1);
            return 1;
        }
        if (load % 40 == 0) {
            // What is in use tells a leak, which grows it, from memory that is free but kept. Large blocks, such as
            // pictures and the rasterizer's textures, are each mapped on their own and are all in use.
            const struct mallinfo2 heap = mallinfo2();
            const double resident = ResidentMegabytes();
            std::printf(
                "after %3d level loads: %.1f MB resident; %.1f MB of the heap's %.1f MB in use, %.1f MB in "
                "large blocks; %zu textures on the device, %zu components\n",
                load, resident, Megabytes(heap.uordblks), Megabytes(heap.arena), Megabytes(heap.hblkhd),
                game.device().textures().size(), game.app().world().hierarchy().created().size());
            std::fflush(stdout);
            at40 = load == 40 ? resident : at40;
            if (load == Loads) {
                std::printf("resident after 400 against 40: %+.1f%%\n", (resident / at40 - 1) * 100);
            }
        }
    }
    return 0;
}
