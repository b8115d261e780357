// What would keep a level's mini-game from being finished.
#include "check-content/Check.h"
#include "minigames/MiniGameData.h"

namespace check {
namespace {

void CheckMiniGame(const game::LevelDataSO& level) {
    for (const std::string& problem : level.miniGame->FindProblems()) {
        engine::Log::Error("miniGame: {}", problem);
    }
}

const auto registered = ForLevels(&CheckMiniGame);

}  // namespace
}  // namespace check
