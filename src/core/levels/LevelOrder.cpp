/*
 * Maps an ever-growing progress index onto a finite list of levels, then asks the swap table which
 * level's data belongs at that position.
 */
#include "core/levels/LevelOrder.h"

#include <algorithm>

#include "core/levels/LevelSwapConfig.h"
#include "engine/assets/Assets.h"

namespace game {

LevelOrder::Resolved LevelOrder::ResolveIndices(int logicIndex) const {
    const int loopLength = TotalLevels() - _loopStartIndex;
    if (loopLength >= 1 && logicIndex >= TotalLevels()) {
        // With 10 levels and a loop start of 4, the tail has 6. Index 12 is 8 into the loop,
        // giving position 4 + 2 = 6 and offset 6, which add up to 12 again.
        const int intoLoop = logicIndex - _loopStartIndex;
        return {_loopStartIndex + intoLoop % loopLength, loopLength * (intoLoop / loopLength)};
    }
    return {logicIndex < 0 ? 0 : std::min(logicIndex, TotalLevels() - 1), 0};
}

LevelLocation LevelOrder::Locate(int logicIndex) const {
    const auto [physicalIndex, loopOffset] = ResolveIndices(logicIndex);
    return {physicalIndex, loopOffset, LevelSwapConfig::Resolve(physicalIndex)};
}

void LevelOrder::Describe(engine::Fields& fields) {
    fields.Required("database", _database);
    fields("loopStartIndex", _loopStartIndex);
    fields.Check(_loopStartIndex >= 0, "loopStartIndex must not be negative");
}

}  // namespace game
