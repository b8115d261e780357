#pragma once

#include <utility>

#include "core/Engine.h"
#include "engine/assets/LoadHandle.h"

namespace game {

struct LevelDataSO;

using LevelHandle = engine::LoadHandle<LevelDataSO>;

/// Where the start-up scene notes the level to open. If it also starts the load, the `LevelManager` takes that over.
struct LevelPreloadCache {
    // NOLINTBEGIN(readability-identifier-naming)
    LevelHandle Handle;
    int LogicIndex = -1;
    int PhysicalIndex = -1;
    // NOLINTEND(readability-identifier-naming)

    static LevelPreloadCache& Instance() { return PerWorld<LevelPreloadCache>(); }

    [[nodiscard]] bool IsValid() const { return LogicIndex >= 0 && Handle.IsValid(); }

    /// Leaves the record empty.
    void TransferTo(LevelHandle& handle, int& logicIndex, int& physicalIndex) {
        handle = std::exchange(Handle, {});
        logicIndex = std::exchange(LogicIndex, -1);
        physicalIndex = std::exchange(PhysicalIndex, -1);
    }
};

}  // namespace game
