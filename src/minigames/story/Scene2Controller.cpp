#include "minigames/story/Scene2Controller.h"

#include "core/levels/SavedProgress.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene2Controller>("Scene2Controller");

constexpr int ProgressScene2 = 1;

}  // namespace

Scene2Controller::Scene2Controller() : Scene2Controller("Idle", "", false) {}

Scene2Controller::Scene2Controller(std::string openAnimation, std::string afterOpening, bool afterOpeningLoops)
    : StorySceneController(Scene2LogTag),
      _animOpen(std::move(openAnimation)),
      _animAfterOpening(std::move(afterOpening)),
      _afterOpeningLoops(afterOpeningLoops) {}

void Scene2Controller::Describe(engine::Fields& fields) {
    fields("skel3", _skeleton);
    fields("animOpen", _animOpen);
    fields("animIdle", _animAfterOpening);
    DescribeTimeline(fields);
}

void Scene2Controller::DescribeTimeline(engine::Fields& fields) {
    fields("sfxOpenDoor", _sfxOpenDoor);
    fields("audioSource", _audioSource);
    fields("pauseAfterAnim", _pauseAfterAnim);
}

void Scene2Controller::ResetScene() {
    ShowShot(_skeleton, true);
    FadeImmediate(1);
}

Routine Scene2Controller::PlayScene() {
    Log::Info("[Scene2Controller] Bắt đầu — cửa mở");
    StoryManager* story = StoryManager::Instance();
    // The progress goes up before the first level's mark goes, so that no restart between the two sends the player
    // back to the knock.
    if (story != nullptr) {
        story->SaveStoryProgress(ProgressScene2);
        story->ClearPendingStory();
    }
    SavedProgress::ForgetLevel1Completed();
    co_await DoFade(1, 0);

    PlayAnim(_skeleton.get(), _animOpen, false, Scene2NotFound);
    PlayTimedSound(_sfxOpenDoor, false);
    co_await WaitForAnimationEnd(_skeleton, _animOpen);

    PlayAnim(_skeleton.get(), _animAfterOpening, _afterOpeningLoops, Scene2NotFound);
    if (_pauseAfterAnim > 0) {
        co_await engine::Seconds(_pauseAfterAnim);
    }
    OnLeaving();
    co_await DoFade(0, 1);

    Log::Info("[Scene2Controller] Xong → TransitionToStory(3)");
    if (StoryManager* manager = StoryManager::Instance()) {
        manager->TransitionToStory(3);
    }
}

}  // namespace game
