/*
 * Starts the ambient sound and the flower's loop behind black, fades in, records the progress,
 * then after a delay offers the vase together with the finger. The reset turns the vase off and
 * readies its tap component, so the scene can be played again.
 */
#include "minigames/story/Scene3Controller.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/story/StoryManager.h"
#include "minigames/story/TapToTransition.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene3Controller>("Scene3Controller");

constexpr int ProgressScene3 = 2;

}  // namespace

void Scene3Controller::Describe(engine::Fields& fields) {
    fields("skeletonAnimation", _skeletonAnimation);
    fields("animFlower", _animFlower);
    fields("fingerDelay", _fingerDelay);
    DescribeFinger(fields);
    fields("vaseCollider", _vaseCollider);
    fields("audioSource", _audioSource);
    fields("sfxAmbient", _sfxAmbient);
}

void Scene3Controller::ResetScene() {
    ResetSkeleton(_skeletonAnimation.get());
    HideFinger();
    if (_vaseCollider) {
        _vaseCollider->SetActive(false);
        // The component is added if the vase lacks it, and switched on again for a replay. The
        // vase itself stays off until PlayScene offers it.
        _vaseCollider->GetOrAddComponent<TapToTransition>().SetEnabled(true);
    }
    FadeImmediate(1);
}

Routine Scene3Controller::PlayScene() {
    co_await engine::NextFrame();
    if (_audioSource && _sfxAmbient) {
        _audioSource->clip = _sfxAmbient;
        _audioSource->loop = true;
        _audioSource->Play();
    }
    PlayAnim(_skeletonAnimation.get(), _animFlower, true);
    co_await DoFade(1, 0);

    if (StoryManager* story = StoryManager::Instance()) {
        // TransitionToStory has already stored this value, and the call then changes nothing. It
        // matters when a pending entry alone brought the player here.
        story->SaveStoryProgress(ProgressScene3);
    }
    if (_fingerDelay > 0) {
        co_await engine::Seconds(_fingerDelay);
    }
    SetActive(_vaseCollider, true);
    ShowFingerBlink();
    Log::Info("[Scene3Controller] Sẵn sàng — chờ tap bình hoa → Level 2");
}

}  // namespace game
