#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

/// Lets the remote configuration move levels within the order. The moves are closed into cycles, so that no level is
/// lost or played twice: 5 to 8 also brings 8 to 5.
class LevelSwapConfig {
public:
    /// Replaces the table. The two lists pair up, and count positions from 1.
    static void Build(std::string_view fromRaw, std::string_view toRaw);

    /// From now on, a pair that names a position past the order's end is left out, with a warning, and the table is
    /// made again without it. The configuration may arrive before the order is known, or after.
    static void SetOrderLength(int total);

    /// Integers between commas, semicolons or spaces, perhaps in quotes. A faulty one is skipped with a warning.
    static std::vector<int> ParseIntArray(std::string_view raw);

    /// The 0-based position whose level is played at this one. Before the order's length is known, it may lie past
    /// its end.
    static int Resolve(int originalIndex);
    static bool IsSwapped(int index) { return SwapMap().contains(index); }

private:
    using Pairs = std::vector<std::pair<int, int>>;

    static LevelSwapConfig& Table();
    static std::map<int, int>& SwapMap() { return Table()._swapMap; }
    static void Rebuild();

    Pairs _pairs;  ///< As the lists gave them, from and to, counted from 1.
    std::optional<int> _orderLength;
    std::map<int, int> _swapMap;
};

}  // namespace game
