/*
 * Plays the door scene as one routine: progress is recorded behind black, the door opens with its
 * sound, and the scene fades out and hands over. The variants supply the skeleton, the animation
 * after the opening and an optional leaving step, while order and timing stay here. Without a
 * StoryManager the animation still plays, but no story progress is saved and no scene follows.
 */
#include "minigames/story/DoorOpeningScene.h"

#include "core/levels/SavedProgress.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

constexpr int ProgressScene2 = 1;

}  // namespace

DoorOpeningScene::DoorOpeningScene(std::string openAnimation)
    : StorySceneController(Scene2LogTag, Scene2NotFound), _animOpen(std::move(openAnimation)) {}

void DoorOpeningScene::DescribeTimeline(engine::Fields& fields) {
    fields("animOpen", _animOpen);
    fields("sfxOpenDoor", _sfxOpenDoor);
    fields("audioSource", _audioSource);
    fields("pauseAfterAnim", _pauseAfterAnim);
}

void DoorOpeningScene::ResetScene() {
    ShowShot(Skeleton(), true);
    // PlayScene's first fade runs from 1, so the cover is already opaque here.
    FadeImmediate(1);
}

Routine DoorOpeningScene::PlayScene() {
    Log::Info("[Scene2Controller] Bắt đầu — cửa mở");
    // The progress goes up before the first level's mark goes, so that no restart between the two sends the player
    // back to the knock.
    if (StoryManager* story = StoryManager::Instance()) {
        story->SaveStoryProgress(ProgressScene2);
        story->ClearPendingStory();
    }
    SavedProgress::ForgetLevel1Completed();
    co_await DoFade(1, 0);

    PlayAnim(Skeleton().get(), _animOpen, false);
    PlayTimedSound(_sfxOpenDoor, false);
    co_await WaitForAnimationEnd(Skeleton(), _animOpen);

    PlayAfterOpening();
    if (_pauseAfterAnim > 0) {
        co_await engine::Seconds(_pauseAfterAnim);
    }
    // Not awaited, so whatever the variant starts here runs alongside the fade to black.
    OnLeaving();
    co_await DoFade(0, 1);

    Log::Info("[Scene2Controller] Xong → TransitionToStory(3)");
    if (StoryManager* story = StoryManager::Instance()) {
        story->TransitionToStory(3);
    }
}

}  // namespace game
