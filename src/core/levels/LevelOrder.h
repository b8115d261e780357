#pragma once

#include <memory>

#include "core/data/LevelDatabaseSO.h"

namespace game {

/// Where a logical index, the player's progress, falls in the level order. All indices count from 0.
struct LevelLocation {
    int physicalIndex = 0;  ///< The position in the order, after looping.
    int loopOffset = 0;     ///< How far the logical index is ahead of that.
    int dataIndex = 0;      ///< The position whose level is played there, after the remote swap.
};

/// Makes an endless run of the finite level order: past its end, its tail repeats.
class LevelOrder {
public:
    struct Resolved {
        int physicalIndex;
        int loopOffset;
    };

    LevelOrder() = default;
    LevelOrder(std::shared_ptr<const LevelDatabaseSO> database, int loopStartIndex)
        : _database(std::move(database)), _loopStartIndex(loopStartIndex) {}

    [[nodiscard]] const LevelDatabaseSO& database() const { return *_database; }
    [[nodiscard]] int TotalLevels() const { return _database ? _database->TotalLevels() : 0; }
    [[nodiscard]] bool IsValidIndex(int index) const { return index >= 0 && index < TotalLevels(); }

    /// With a loop start past the end, the last position repeats. An empty order gives position -1.
    [[nodiscard]] Resolved ResolveIndices(int logicIndex) const;

    /// The same, with the swap that is in force now. The data index may lie outside the order.
    [[nodiscard]] LevelLocation Locate(int logicIndex) const;

    void Describe(engine::Fields& fields);

private:
    std::shared_ptr<const LevelDatabaseSO> _database;
    int _loopStartIndex = 9;
};

}  // namespace game
