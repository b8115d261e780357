/*
 * Plays two shots in turn: the first loops for a fixed time, the second runs its animation once
 * with two sounds timed from its start. The change between them happens on black. The door's
 * collider and the finger are switched off by the reset and come on only near the end of the
 * second animation.
 */
#include "minigames/story/Scene1Controller.h"

#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/WorldSkeleton.h"

namespace game {
namespace {

const auto registered = engine::ComponentType<Scene1Controller>("Scene1Controller");

}  // namespace

Scene1Controller::Scene1Controller()
    : StorySceneController(Scene1LogTag, Scene1NotFound),
      _sfxKnockDoor{.label = "Gõ cửa (knock_door)", .repeat = true, .repeatCount = 2, .repeatInterval = 0.4F},
      _sfxWoodCrash{.label = "Gỗ vỡ rớt (wood_crash)", .delayFromAnimStart = 1.5F} {}

void Scene1Controller::Describe(engine::Fields& fields) {
    fields("skel1", _skel1);
    fields("anim1", _anim1);
    fields("skel1Duration", _skel1Duration);
    fields("skel2", _skel2);
    fields("anim2Knock", _anim2Knock);
    fields("doorCollider", _doorCollider);
    DescribeFinger(fields);
    fields("fingerAppearOffset", _fingerAppearOffset);
    fields("sfxKnockDoor", _sfxKnockDoor);
    fields("sfxWoodCrash", _sfxWoodCrash);
    fields("audioSource", _audioSource);
}

void Scene1Controller::ResetScene() {
    ShowShot(_skel1, true);
    ShowShot(_skel2, false);
    FadeImmediate(0);
    HideFinger();
    SetActive(_doorCollider, false);
}

Routine Scene1Controller::PlayScene() {
    FadeImmediate(1);
    // Not awaited, so the first shot's time, 3 seconds by default, includes the fade in.
    StartFade(1, 0);
    PlayAnim(_skel1.get(), _anim1, true);
    co_await engine::Seconds(_skel1Duration);

    co_await DoFade(0, 1);
    SetActive(_skel1, false);
    ShowShot(_skel2, true);
    co_await DoFade(1, 0);

    PlayAnim(_skel2.get(), _anim2Knock, false);
    PlayTimedSound(_sfxKnockDoor, true);
    PlayTimedSound(_sfxWoodCrash, true);
    // The wait ends early by the offset: with the default of 1, a knock of 4 seconds offers the
    // door after 3.
    co_await WaitForAnimationEnd(_skel2, _anim2Knock, _fingerAppearOffset);

    SetActive(_doorCollider, true);
    ShowFingerBlink();
    Log::Info("[Scene1Controller] Sẵn sàng — chờ tap cửa → Level 1");
}

}  // namespace game
