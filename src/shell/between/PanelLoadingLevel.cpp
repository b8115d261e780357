// PROVISIONAL
#include "shell/between/PanelLoadingLevel.h"

#include "core/levels/LevelManager.h"
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<PanelLoadingLevel>("PanelLoadingLevel");

}  // namespace

void PanelLoadingLevel::OnEnabled() {
    Listen(GameEventBus::OnGameStateChanged(), &PanelLoadingLevel::HandleGameStateChanged);
}

void PanelLoadingLevel::HandleGameStateChanged(GameState state) {
    if (state != GameState::Win) {
        return;
    }
    LevelManager* levels = LevelManager::Instance();
    if (levels == nullptr || levels->CurrentLevelIndex() == 0) {
        if (StoryManager* story = StoryManager::Instance()) {
            story->TransitionToStory(2);
        }
        return;
    }
    levels->GoToNextLevel();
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
