/*
 * Chooses the story scene that a start resumes at, switches between the story and gameplay worlds,
 * and keeps the progress in the preferences. Of two sets of scenes, one is chosen from the remote
 * config when a play begins and held until gameplay takes over. Pictures are prepared ahead of a
 * scene, awaited behind the black cover during a transition, and released on the way to gameplay.
 * The same saved values decide which pictures to prepare at creation and which scene to play once
 * the game is initialised.
 */
#include "minigames/story/StoryManager.h"

#include <array>

#include "core/config/RemoteConfig.h"
#include "core/levels/LevelManager.h"
#include "core/levels/SavedProgress.h"
#include "engine/assets/Fields.h"
#include "engine/assets/Preferences.h"
#include "engine/scene/DeferredContent.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/common/Fading.h"
#include "services/ads/ActionHelper.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<StoryManager>("StoryManager")
                            .Method("TransitionToScene2PhaseB", &StoryManager::TransitionToScene2PhaseB)
                            .Method("TransitionToStory", &StoryManager::TransitionToStory)
                            .Method("TransitionToGameplay", &StoryManager::TransitionToGameplay);

constexpr int ProgressScene2 = 1;
constexpr int ProgressScene3 = 2;
constexpr int ProgressFinished = 3;

// Slightly below 1, so that a cover left at 0.995 counts as black and is not faded again.
constexpr float OpaqueAlpha = 0.99F;

void SetActive(engine::Object* object, bool active) {
    if (object != nullptr) {
        object->SetActive(active);
    }
}

// A scene's pictures are read only for the set that plays, ahead of the scene, and let go once the story hands over.
void Prepare(engine::Object* scene) {
    if (scene != nullptr) {
        engine::DeferredContent::PrepareAll(*scene);
    }
}

// A null scene counts as ready; otherwise the wait in TransitionToStoryRoutine would never end for
// a scene that is not set.
bool IsReady(engine::Object* scene) { return scene == nullptr || engine::DeferredContent::AllReady(*scene); }

}  // namespace

void StoryManager::Describe(engine::Fields& fields) {
    fields("storyWorld", _storyWorld);
    fields("scene1", _scene1);
    fields("scene2", _scene2);
    fields("scene3", _scene3);
    fields("newStoryWorld", _newStoryWorld);
    fields("newScene1", _newScene1);
    fields("newScene2", _newScene2);
    fields("newScene3", _newScene3);
    fields("gameplayWorld", _gameplayWorld);
    fields("mainCanvas", _mainCanvas);
    fields("ingamePanel", _ingamePanel);
    fields("globalFadeCanvas", _globalFadeCanvas);
    fields("globalFadeDuration", _globalFadeDuration);
}

void StoryManager::OnCreated() {
    Singleton::OnCreated();
    GameEventBus::OnGameInitialized().Subscribe(*this, &StoryManager::OnGameInitialized);
    // Loading begins here, before the game reports itself initialised. When no scene is due the id
    // is 0, Scene gives null and Prepare does nothing.
    Prepare(Scene(SceneAtStart()));
}

engine::Object* StoryManager::Scene(int sceneId) const {
    switch (sceneId) {
        case 1: return Scene1();
        case 2: return Scene2();
        case 3: return Scene3();
        default: return nullptr;
    }
}

// Returns 0 when no scene is due. The latest stage is tested first, so the furthest record wins:
// progress 1 with scene 3 pending gives 3, while finished progress gives 0 whatever is pending.
// With progress 0, a completed first level is enough for scene 2.
int StoryManager::SceneAtStart() const {
    const engine::Preferences& saved = engine::Prefs();
    const int progress = saved.GetInt(KEY_STORY_PROGRESS);
    const std::string pending = saved.GetString(KEY_PENDING_STORY, STORY_NONE);
    if (progress >= ProgressFinished) {
        return 0;
    }
    if (progress == ProgressScene3 || pending == STORY_SCENE3) {
        return 3;
    }
    if (progress > 0 || SavedProgress::Level1Completed() || pending == STORY_SCENE2) {
        return 2;
    }
    // With no story record at all, the opening is only for a player still on the first level; a
    // later saved level gives no scene.
    return SavedProgress::Clamp(saved.GetInt(KEY_CURRENT_LEVEL)) == 0 ? 1 : 0;
}

// The set held by a running play wins. Between plays the present config value answers, so the
// result can change.
bool StoryManager::IsNewSet() const { return _playingNewSet.value_or(RemoteConfig::Values().IsStoryNew); }

engine::Object* StoryManager::StoryWorld() const { return (IsNewSet() ? _newStoryWorld : _storyWorld).get(); }
engine::Object* StoryManager::Scene1() const { return (IsNewSet() ? _newScene1 : _scene1).get(); }
engine::Object* StoryManager::Scene2() const { return (IsNewSet() ? _newScene2 : _scene2).get(); }
engine::Object* StoryManager::Scene3() const { return (IsNewSet() ? _newScene3 : _scene3).get(); }

void StoryManager::OnGameInitialized() {
    const engine::Preferences& saved = engine::Prefs();
    const int progress = saved.GetInt(KEY_STORY_PROGRESS);
    const int currentLevel = SavedProgress::Clamp(saved.GetInt(KEY_CURRENT_LEVEL));
    const std::string pending = saved.GetString(KEY_PENDING_STORY, STORY_NONE);
    const bool level1Done = SavedProgress::Level1Completed();
    Log::Info("[StoryManager] storyProgress={}, currentLevel={}, pending={}, level1Done={}", progress, currentLevel,
              pending, BoolText(level1Done));

    // Finished progress also switches the story world off. When no scene is due for another
    // reason, the worlds are left as they are.
    if (progress >= ProgressFinished) {
        DisableStoryWorldPermanently();
    } else if (const int scene = SceneAtStart(); scene != 0) {
        PlayStoryScene(scene);
    }
}

void StoryManager::PlayStoryScene(int sceneId) {
    // Read only when a play begins, so a config value that changes between two scenes cannot swap
    // the set halfway.
    if (!_isPlayingStory) {
        _playingNewSet = RemoteConfig::Values().IsStoryNew;
    }
    _isPlayingStory = true;
    GameEventBus::FireStoryStarted();
    ActionHelper::ShowBanner();

    // The scenes go off before their world comes on, so that a scene left on by an earlier play does not start.
    const std::array scenes{Scene1(), Scene2(), Scene3()};
    for (engine::Object* scene : scenes) {
        SetActive(scene, false);
    }
    SetActive(_gameplayWorld.get(), false);
    SetActive(_mainCanvas.get(), true);
    SetActive(StoryWorld(), true);
    SetActive(_ingamePanel.get(), false);
    // An id outside the range still switches the worlds over but starts no scene. Ids count from 1
    // and the array from 0, so scene 3 is at index 2.
    if (sceneId >= 1 && sceneId <= static_cast<int>(scenes.size())) {
        engine::Object* scene = scenes.at(sceneId - 1);
        if (IsReady(scene)) {
            if (scene != nullptr) {
                engine::DeferredContent::FillAll(*scene);
            }
        } else if (_globalFadeCanvas) {
            // The scene comes to life once its pictures are in, and every scene starts on black: black until then.
            _globalFadeCanvas->object().SetActive(true);
            _globalFadeCanvas->alpha = 1;
        }
        SetActive(scene, true);
        if (sceneId == 2) {
            Prepare(Scene3());  // Scene 2 runs on into scene 3 by itself.
        }
    }
    Log::Info("[StoryManager] Đang phát Cảnh {}", sceneId);
}

void StoryManager::TransitionToStory(int sceneId) {
    // Stays set until the routine is about to play the scene, through the fade and the wait for
    // pictures.
    _isTransitioningToStory = true;
    // Asked for before the fade, so that loading overlaps it and the wait on black is shorter.
    Prepare(Scene(sceneId));
    GameEventBus::FireStoryTransitionStarted();
    StartRoutine(TransitionToStoryRoutine(sceneId));
}

Routine StoryManager::TransitionToStoryRoutine(int sceneId) {
    if (_globalFadeCanvas) {
        // A scene that ends on black hands over without a second fade.
        if (_globalFadeCanvas->alpha < OpaqueAlpha) {
            co_await GlobalFadeRoutine(0, 1);
        } else {
            _globalFadeCanvas->object().SetActive(true);
        }
    }
    // Behind the black overlay, the scene's pictures finish reaching the device, so that none pops in.
    const auto sceneReady = [this, sceneId] { return IsReady(Scene(sceneId)); };
    co_await engine::Until(sceneReady);
    if (sceneId == 3) {
        // Saved before the scene plays: from here on, a restart finds progress 2 or the pending
        // entry, and either one leads SceneAtStart to scene 3.
        SaveStoryProgress(ProgressScene3);
        SavePendingStory(STORY_SCENE3);
    }
    engine::Prefs().Save();
    _isTransitioningToStory = false;
    PlayStoryScene(sceneId);
    Log::Info("[StoryManager] TransitionToStory → Cảnh {}", sceneId);
}

Routine StoryManager::DoTransitionToGameplay(int levelIndex) {
    co_await GlobalFadeRoutine(0, 1);

    // The world has to be looked up before the held set is reset below; after that, StoryWorld
    // follows the present config and could name the other set's world.
    if (engine::Object* world = StoryWorld()) {
        world->SetActive(false);
        engine::DeferredContent::ReleaseAll(*world);
    }
    _isPlayingStory = false;
    _playingNewSet.reset();
    if (levelIndex == 0) {
        // Placed after the release, which would let go of pictures prepared earlier, and after the
        // reset, so that the present config picks the set.
        Prepare(Scene2());  // Winning the first level opens the door.
    }
    GameEventBus::FireStoryEnded();
    SetActive(_gameplayWorld.get(), true);
    SetActive(_mainCanvas.get(), true);
    SetActive(_ingamePanel.get(), true);

    // The gameplay world's components come to life in these frames, before the level is built into them.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    // Without a level manager no level is built, but the cover still fades away.
    if (LevelManager* levels = LevelManager::Instance()) {
        levels->GoToLevelNoLoading(levelIndex);
    }
    co_await GlobalFadeRoutine(1, 0);
    Log::Info("[StoryManager] TransitionToGameplay → level index={}", levelIndex);
}

// Starts the transition without waiting for it, under the name registered above. StoryInteractable
// starts the same routine directly.
void StoryManager::TransitionToGameplay(int levelIndex) { StartRoutine(DoTransitionToGameplay(levelIndex)); }

Routine StoryManager::GlobalFadeRoutine(float from, float to) {
    co_await FadeCover(_globalFadeCanvas, from, to, _globalFadeDuration);
}

// Progress only moves up: with 2 stored, a replayed scene 2 that asks for 1 changes nothing.
void StoryManager::SaveStoryProgress(int progress) {
    if (engine::Prefs().GetInt(KEY_STORY_PROGRESS) >= progress) {
        return;
    }
    engine::Prefs().SetInt(KEY_STORY_PROGRESS, progress);
    engine::Prefs().Save();
    Log::Info("[StoryManager] StoryProgress → {}", progress);
}

void StoryManager::SavePendingStory(std::string_view storyKey) {
    engine::Prefs().SetString(KEY_PENDING_STORY, storyKey);
    engine::Prefs().Save();
    Log::Info("[StoryManager] SavePendingStory={}", storyKey);
}

// Writes the same value that readers use as their default, so a cleared entry and one never saved
// read alike.
void StoryManager::ClearPendingStory() {
    engine::Prefs().SetString(KEY_PENDING_STORY, STORY_NONE);
    engine::Prefs().Save();
}

// The index is stored as given; SceneAtStart and OnGameInitialized clamp it when they read it.
void StoryManager::SaveCurrentLevel(int levelIndex) {
    engine::Prefs().SetInt(KEY_CURRENT_LEVEL, levelIndex);
    engine::Prefs().Save();
}

// Nothing is saved here. The effect lasts because the stored progress of 3 leads back to this call
// at each start.
void StoryManager::DisableStoryWorldPermanently() {
    SetActive(StoryWorld(), false);
    Log::Info("[StoryManager] Story đã hoàn thành → StoryWorld tắt vĩnh viễn");
}

void StoryManager::TransitionToScene2PhaseB() { StartRoutine(Scene2PhaseB()); }

Routine StoryManager::Scene2PhaseB() {
    co_await engine::NextFrame();
    // Both records are written before the scene plays, and either one resumes at scene 2. The
    // scene then clears the pending entry itself, and progress 1 remains to bring a restart back.
    SaveStoryProgress(ProgressScene2);
    SavePendingStory(STORY_SCENE2);
    PlayStoryScene(2);
    Log::Info("[StoryManager] TransitionToScene2PhaseB → Scene2 mở cửa");
}

}  // namespace game
