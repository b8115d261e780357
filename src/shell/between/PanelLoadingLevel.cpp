// PROVISIONAL
#include "shell/between/PanelLoadingLevel.h"

#include "core/levels/LevelManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PanelLoadingLevel>("PanelLoadingLevel");

}  // namespace

void PanelLoadingLevel::OnEnabled() {
    Listen(GameEventBus::OnGameStateChanged(), &PanelLoadingLevel::HandleGameStateChanged);
}

void PanelLoadingLevel::HandleGameStateChanged(GameState state) {
    if (LevelManager* levels = LevelManager::Instance(); levels != nullptr && state == GameState::Win) {
        levels->GoToNextLevel();
    }
}

void PanelLoadingLevel::ShowAndLoad(float /*overrideDuration*/, Callback onComplete, bool hasCondition) {
    isPassCondition = isPassCondition && !hasCondition;
    if (!_isTransitioning) {
        StartRoutine(Transition(std::move(onComplete), hasCondition));
    }
}

Routine PanelLoadingLevel::Transition(Callback onComplete, bool hasCondition) {
    _isTransitioning = true;
    co_await engine::Seconds(1);
    Call(onComplete);
    co_await engine::Until([this, hasCondition] { return isPassCondition || !hasCondition; });
    co_await engine::Seconds(0.6);
    _isTransitioning = false;
}

}  // namespace game
