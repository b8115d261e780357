#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/events/Singleton.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Leads the intro story around the first two levels. Scene 1 (the knock at the garden door) plays at the very first
/// start and gives way to the first level; winning it plays scene 2 (the door opens), which runs into scene 3 (the
/// flower and the vase); the vase gives way to the second level, and winning that ends the story for good.
///
/// It keeps the story's progress in the preferences, decides at the start which scene plays, and swaps the story world
/// and the gameplay world behind one black overlay. The main scene makes it before the level manager, so that it has
/// decided before the first level is loaded. The scenes themselves are played by their own controllers.
class StoryManager : public Singleton<StoryManager> {
public:
    static constexpr std::string_view FullName = "PuzzleGame.Story.StoryManager";

    static constexpr std::string_view KEY_STORY_PROGRESS = "StoryProgress";
    static constexpr std::string_view KEY_CURRENT_LEVEL = "CurrentLevel";
    static constexpr std::string_view KEY_PENDING_STORY = "PendingStory";
    static constexpr std::string_view STORY_NONE = "";
    static constexpr std::string_view STORY_SCENE2 = "Scene2";
    static constexpr std::string_view STORY_SCENE3 = "Scene3";

    void Describe(engine::Fields& fields) override;

    /// From the moment a scene is put on screen until the hand-over to gameplay has hidden the story world.
    [[nodiscard]] bool IsPlayingStory() const { return _isPlayingStory; }

    /// From a request to leave gameplay for a scene until that scene is on screen.
    [[nodiscard]] bool IsTransitioningToStory() const { return _isTransitioningToStory; }

    // The objects of the set that plays; between scenes, of the set that the remote configuration names. A set that
    // has gone on screen stays until the story hands over, whatever a later fetch says.
    [[nodiscard]] engine::Object* StoryWorld() const;
    [[nodiscard]] engine::Object* Scene1() const;
    [[nodiscard]] engine::Object* Scene2() const;
    [[nodiscard]] engine::Object* Scene3() const;

    /// The one black overlay over which every story fade runs, and the seconds that a fade takes.
    [[nodiscard]] const Ref<engine::CanvasGroup>& GlobalFade() const { return _globalFadeCanvas; }
    [[nodiscard]] float GlobalFadeDuration() const { return _globalFadeDuration; }

    /// Scene 1, 2 or 3 at once; any other number leaves the story world empty.
    void PlayStoryScene(int sceneId);

    /// To a scene behind the overlay, from gameplay or from a scene that has already faded to black.
    void TransitionToStory(int sceneId);

    /// From a scene to the level at `levelIndex` behind the overlay, without the between-level screen. Started on the
    /// story manager, so that it outlives the scene.
    Routine DoTransitionToGameplay(int levelIndex);
    void TransitionToGameplay(int levelIndex);

    /// Raises the saved progress, never lowers it. 1: scene 2 reached, 2: scene 3 reached, 3: the story is over.
    void SaveStoryProgress(int progress);
    void SavePendingStory(std::string_view storyKey);
    void ClearPendingStory();
    void SaveCurrentLevel(int levelIndex);

    void DisableStoryWorldPermanently();

    /// Scene 2 as a step that raises the progress and marks the scene to show again after a restart; for editor
    /// events.
    void TransitionToScene2PhaseB();

    /// Linear, by game time, on the overlay; at once without one.
    Routine GlobalFadeRoutine(float from, float to);

protected:
    void OnCreated() override;

private:
    void OnGameInitialized();
    [[nodiscard]] bool IsNewSet() const;
    [[nodiscard]] engine::Object* Scene(int sceneId) const;
    /// The scene that the saved state asks for at the start; 0 for none.
    [[nodiscard]] int SceneAtStart() const;
    Routine TransitionToStoryRoutine(int sceneId);
    Routine Scene2PhaseB();

    Ref<engine::Object> _storyWorld;
    Ref<engine::Object> _scene1;
    Ref<engine::Object> _scene2;
    Ref<engine::Object> _scene3;
    Ref<engine::Object> _newStoryWorld;
    Ref<engine::Object> _newScene1;
    Ref<engine::Object> _newScene2;
    Ref<engine::Object> _newScene3;
    Ref<engine::Object> _gameplayWorld;
    Ref<engine::Object> _mainCanvas;
    Ref<engine::Object> _ingamePanel;
    Ref<engine::CanvasGroup> _globalFadeCanvas;
    float _globalFadeDuration = 0.4F;

    bool _isPlayingStory = false;
    bool _isTransitioningToStory = false;
    std::optional<bool> _playingNewSet;  ///< The set on screen, kept from its first scene to the hand-over.
};

}  // namespace game
