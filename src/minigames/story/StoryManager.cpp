// PROVISIONAL
#include "minigames/story/StoryManager.h"

#include "core/levels/LevelManager.h"
#include "engine/assets/Preferences.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<StoryManager>("StoryManager");

}  // namespace

void StoryManager::SaveStoryProgress(int progress) {
    if (progress > engine::Prefs().GetInt("StoryProgress")) {
        engine::Prefs().SetInt("StoryProgress", progress);
        engine::Prefs().Save();
        Log::Info("[StoryManager] StoryProgress → {}", progress);
    }
}

// With no scene to play yet, it hands straight back to gameplay as a scene's end does.
void StoryManager::TransitionToStory(int sceneId) {
    Log::Info("[StoryManager] TransitionToStory({})", sceneId);
    if (LevelManager* levels = LevelManager::Registered()) {
        levels->GoToLevelNoLoading(1);
    }
}

}  // namespace game
