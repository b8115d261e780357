// PROVISIONAL
#include "minigames/story/StoryManager.h"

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

}  // namespace game
