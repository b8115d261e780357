#pragma once

#include <map>
#include <string_view>
#include <vector>

namespace game {

/// Lets the remote configuration move levels within the order. The moves are closed into cycles, so that no level is
/// lost or played twice: 5 to 8 also brings 8 to 5.
class LevelSwapConfig {
public:
    /// Replaces the table. The two lists pair up, and count positions from 1.
    static void Build(std::string_view fromRaw, std::string_view toRaw);

    /// Integers between commas, semicolons or spaces, perhaps in quotes. A faulty one is skipped with a warning.
    static std::vector<int> ParseIntArray(std::string_view raw);

    /// The 0-based position whose level is played at this one. It may lie past the end of the order.
    static int Resolve(int originalIndex);
    static bool IsSwapped(int index) { return SwapMap().contains(index); }

private:
    static std::map<int, int>& SwapMap();

    std::map<int, int> _swapMap;
};

}  // namespace game
