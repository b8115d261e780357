/*
 * Turns two pasted lists of level numbers into a permutation of positions. `Build` parses the
 * lists into pairs, `Rebuild` filters those by the order's length and derives the lookup map, and
 * `Resolve` reads the map. The pairs are stored apart from the map, so the length may arrive
 * before or after them and the map can be derived afresh each time.
 */
#include "core/levels/LevelSwapConfig.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "core/Engine.h"
#include "engine/base/Text.h"

namespace game {
namespace text = engine::text;
namespace {

using Chain = std::vector<int>;

/// What comes along unseen when a list is pasted into a web console.
constexpr std::u32string_view InvisibleCharacters = U"\u200B\uFEFF\r\n\t";

// Works on code points, because some unwanted characters take several bytes in UTF-8. If nothing
// is to be kept, `find_last_not_of` gives `npos`, and adding 1 wraps it to 0, so the whole text is
// erased.
std::string TrimAny(std::string_view utf8, std::u32string_view unwanted) {
    std::u32string kept = text::Decode(utf8);
    kept.erase(kept.find_last_not_of(unwanted) + 1);
    kept.erase(0, kept.find_first_not_of(unwanted));
    return text::Encode(kept);
}

/// Moves from one position to another, in the order in which their starts were first named.
class Moves {
public:
    void Set(int from, int to) {
        // A start named twice takes the later target but keeps its first place in the order.
        if (_targets.insert_or_assign(from, to).second) {
            _starts.push_back(from);
        }
    }

    /// Follows the moves from each start in turn. No position is in two chains.
    [[nodiscard]] std::vector<Chain> Chains() const {
        std::vector<Chain> chains;
        std::set<int> visited;
        for (const int start : _starts) {
            Chain chain;
            // A chain ends at a position without a move, or at one already visited, whether in
            // this chain or an earlier one. That is also what stops a closed cycle from running
            // forever.
            for (std::optional<int> at = start; at && visited.insert(*at).second; at = TargetOf(*at)) {
                chain.push_back(*at);
            }
            if (!chain.empty()) {
                chains.push_back(std::move(chain));
            }
        }
        return chains;
    }

    /// Leads every loose end back to the start of its chain.
    void Close() {
        // `Chains` returns its own copy, so adding moves inside the loop does not disturb the
        // iteration.
        for (const Chain& chain : Chains()) {
            if (!TargetOf(chain.back())) {
                Set(chain.back(), chain.front());
            }
        }
    }

private:
    [[nodiscard]] std::optional<int> TargetOf(int from) const {
        const auto found = _targets.find(from);
        return found != _targets.end() ? std::optional(found->second) : std::nullopt;
    }

    std::vector<int> _starts;
    std::map<int, int> _targets;
};

// The pairs 1 to 2 and 2 to 3 form the chain 1, 2, 3, and closing it adds 3 to 1. With 1 to 2 and
// 3 to 2, the first pair claims position 2; 3 is left in a chain of its own and is dropped, so it
// keeps its own level.
std::vector<Chain> CyclesOf(const std::vector<std::pair<int, int>>& pairs) {
    Moves moves;
    for (const auto& [from, to] : pairs) {
        moves.Set(from, to);
    }
    moves.Close();
    std::vector<Chain> cycles = moves.Chains();
    std::erase_if(cycles, [](const Chain& cycle) { return cycle.size() < 2; });
    return cycles;
}

}  // namespace

void LevelSwapConfig::Build(std::string_view fromRaw, std::string_view toRaw) {
    Log::Info("[LevelSwapConfig] Start");
    // Cleared before any check, so blank or mismatched lists leave no swap in force.
    Table()._pairs.clear();
    SwapMap().clear();
    if (text::IsBlank(fromRaw) || text::IsBlank(toRaw)) {
        return;
    }
    const std::vector<int> from = ParseIntArray(fromRaw);
    const std::vector<int> to = ParseIntArray(toRaw);
    // Numbers pair up by their place in the lists. A token skipped in just one list therefore
    // makes the counts differ, and the whole configuration is turned down.
    if (from.size() != to.size()) {
        Log::Warning("[LevelSwapConfig] LevelSwapFrom ({}) và LevelSwapTo ({}) không bằng nhau — bỏ qua swap.",
                     from.size(), to.size());
        return;
    }
    for (std::size_t i = 0; i < from.size(); ++i) {
        // Positions count from 1, so 0 or less would become a negative index in the map.
        if (from[i] != to[i] && from[i] > 0 && to[i] > 0) {
            Table()._pairs.emplace_back(from[i], to[i]);
        }
    }
    Rebuild();
}

void LevelSwapConfig::SetOrderLength(int total) {
    // The length is stored in either case; the map is derived again only if the length changed and
    // there are pairs to filter.
    if (std::exchange(Table()._orderLength, total) != total && !Table()._pairs.empty()) {
        Rebuild();
    }
}

// A place past the end would stop the game there for good, on every start.
void LevelSwapConfig::Rebuild() {
    const LevelSwapConfig& table = Table();
    Pairs kept;
    for (const auto& pair : table._pairs) {
        // Equality passes, since positions count from 1. The pair stays in `_pairs` even when left
        // out here, so a longer order can bring it back.
        if (table._orderLength && std::max(pair.first, pair.second) > *table._orderLength) {
            Log::Warning("[LevelSwapConfig] Pair {} → {} left out: the order has {} levels.", pair.first, pair.second,
                         *table._orderLength);
        } else {
            kept.push_back(pair);
        }
    }

    SwapMap().clear();
    std::string listing;
    for (const Chain& cycle : CyclesOf(kept)) {
        // Each position receives the level of the one before it in the cycle, and the first
        // receives that of the last. For the cycle 5, 8 the map gets 4 to 7 and 7 to 4, counted
        // from 0.
        int previous = cycle.back();
        for (const int position : cycle) {
            SwapMap()[position - 1] = previous - 1;
            listing += fmt::format("  Level {} → load data Level {}\n", position, previous);
            previous = position;
        }
    }
    if (listing.empty()) {
        Log::Info("[LevelSwapConfig] Không có cặp swap nào.");
    } else {
        Log::Info("[LevelSwapConfig] Swap map:\n{}", listing);
    }
}

std::vector<int> LevelSwapConfig::ParseIntArray(std::string_view raw) {
    // Quotes go first, then every separator becomes a comma. "1; 2" turns into "1,,2", and the
    // empty piece between the commas is passed over without a warning.
    const std::string list = text::ReplaceAll(text::ReplaceAll(TrimAny(text::Trim(raw), U"\"'"), ";", ","), " ", ",");
    std::vector<int> values;
    for (const std::string& piece : text::Split(list, ',')) {
        const std::string token = TrimAny(text::Trim(piece), InvisibleCharacters);
        if (const std::optional<int> value = text::Parse<int>(text::Trim(token))) {
            values.push_back(*value);
        } else if (!token.empty()) {
            Log::Warning("[LevelSwapConfig] Không parse được token: '{}' (raw byte: {})", token,
                         static_cast<unsigned>(text::Decode(token).front()));
        }
    }
    Log::Info("[LevelSwapConfig] Parsed '{}' → [{}]", raw, fmt::join(values, ", "));
    return values;
}

int LevelSwapConfig::Resolve(int originalIndex) {
    return IsSwapped(originalIndex) ? SwapMap().at(originalIndex) : originalIndex;
}

LevelSwapConfig& LevelSwapConfig::Table() { return PerWorld<LevelSwapConfig>(); }

}  // namespace game
