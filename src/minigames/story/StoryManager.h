// PROVISIONAL: no story plays yet.
#pragma once

#include <string_view>

#include "core/events/Singleton.h"

namespace game {

/// Decides when a scene of the intro story plays, and leads into and out of it.
class StoryManager : public Singleton<StoryManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Story.StoryManager";

    [[nodiscard]] bool IsPlayingStory() const { return _isPlayingStory; }

    /// The screen fades from the won first level into the story.
    [[nodiscard]] bool IsTransitioningToStory() const { return _isTransitioningToStory; }

    /// Never lowers it.
    static void SaveStoryProgress(int progress);

    /// Leads from gameplay into the intro scene `sceneId`.
    void TransitionToStory(int sceneId);

private:
    bool _isPlayingStory = false;
    bool _isTransitioningToStory = false;
};

}  // namespace game
