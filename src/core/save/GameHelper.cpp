/*
 * Handles the board's save file and a booster flag, and can reset both along with the stored
 * level.
 */
#include "core/save/GameHelper.h"

#include "core/Engine.h"
#include "core/save/VariableSystem.h"

namespace game {
namespace {

struct BoosterUse {
    bool used = false;
};

}  // namespace

std::filesystem::path GameHelper::filePath() { return engine::CurrentWorld().options().dataFolder / "grid.dat"; }

// Gives a reference, so callers set the flag by assigning to the call.
bool& GameHelper::IsUseBooster() { return PerWorld<BoosterUse>().used; }

void GameHelper::ClearData() {
    Delete();
    VariableSystem::SetLevelCurrent(0);
    IsUseBooster() = false;
}

void GameHelper::Delete() {
    std::error_code error;
    // `remove` returns false without an error when there was no file, so that case passes
    // silently.
    if (std::filesystem::remove(filePath(), error)) {
        Log::Info("Save deleted");
    } else if (error) {
        Log::Error("Cannot delete {}: {}", filePath().string(), error.message());
    }
}

}  // namespace game
