/*
 * Runs a story scene as one routine tied to its object: switching on stops what is left, applies
 * the mute, resets the scene and starts PlayScene; switching off stops the timeline, the pulse and
 * the sound. A derived timeline awaits the fade and animation helpers, while cues, the pulse and
 * StartFade run beside it in routines of their own. Overlay and fade length come from the story
 * manager, and absent skeletons, objects or sounds are skipped so that the timeline can go on.
 */
#include "minigames/story/StorySceneController.h"

#include <algorithm>

#include "core/state/GameManager.h"
#include "engine/assets/Fields.h"
#include "engine/audio/AudioSource.h"
#include "engine/skeleton/WorldSkeleton.h"
#include "minigames/common/Fading.h"
#include "minigames/story/StoryManager.h"

namespace game {
namespace {

// Added to a clip's length to bound the wait for its end, so a clip that stalls cannot hold up the
// scene: a 2 s clip is given up after 2.5 s.
constexpr float CompletionGraceSeconds = 0.5F;

Ref<engine::CanvasGroup> Overlay() {
    const StoryManager* story = StoryManager::Instance();
    return story != nullptr ? story->GlobalFade() : Ref<engine::CanvasGroup>();
}

float FadeSeconds() {
    const StoryManager* story = StoryManager::Instance();
    return story != nullptr ? story->GlobalFadeDuration() : 0;
}

}  // namespace

void StorySceneController::OnEnabled() {
    // Stopped before the reset, or a timeline left from an earlier run could go on changing the
    // scene after it.
    _scene.Stop();
    StopBlink();
    if (_audioSource) {
        // The story keeps to the player's sound setting, as the rest of the game does.
        const GameManager* game = GameManager::Registered();
        _audioSource->mute = game != nullptr && !game->SoundEnabled();
    }
    ResetScene();
    _scene = StartRoutine(PlayScene());
}

void StorySceneController::OnDisabled() {
    _scene.Stop();
    _scene = {};
    StopBlink();
    if (_audioSource) {
        _audioSource->Stop();
    }
}

Routine StorySceneController::DoFade(float from, float to) const {
    co_await FadeCover(Overlay(), from, to, FadeSeconds());
}

// The fade runs alongside the caller, which goes on at once; a timeline that needs the fade
// finished awaits DoFade instead.
void StorySceneController::StartFade(float from, float to) { StartRoutine(DoFade(from, to)); }

void StorySceneController::FadeImmediate(float alpha) const { SetCover(Overlay(), alpha); }

void StorySceneController::PlayAnim(engine::WorldSkeleton* skeleton, const std::string& name, bool loop) const {
    if (skeleton == nullptr || name.empty()) {
        return;
    }
    if (skeleton->FindAnimation(name) == nullptr) {
        Log::Warning("{}{}'", _notFoundPrefix, name);
        return;
    }
    skeleton->Play(name, loop);
}

// Skeleton and name are taken by value because the routine keeps them across frames, after the
// caller's own arguments may be gone.
Routine StorySceneController::WaitForAnimationEnd(Ref<engine::WorldSkeleton> skeleton, std::string name,
                                                  float earlyExit) {
    const engine::SkeletonClip* clip = skeleton ? skeleton->FindAnimation(name) : nullptr;
    if (clip == nullptr) {
        co_return;
    }
    // With a 2 s clip and an earlyExit of 0.3 the wait ends at 1.7 s; an earlyExit longer than the
    // clip gives 0 rather than a negative target.
    const double target = std::max(0.0F, clip->duration - earlyExit);
    const float limit = clip->duration + CompletionGraceSeconds;
    for (float waited = 0; waited < limit;) {
        waited += Time().deltaTime();
        // Reads whatever is playing, not the clip called name, so the animation has to be started
        // before the wait; with nothing playing the wait ends at once.
        const Ref<engine::Playback> playing = skeleton ? skeleton->current() : Ref<engine::Playback>();
        if (!playing || playing->time >= target) {
            co_return;
        }
        co_await engine::NextFrame();
    }
}

void StorySceneController::ResetSkeleton(engine::WorldSkeleton* skeleton) {
    if (skeleton != nullptr) {
        skeleton->ClearTracks();
        skeleton->Advance(0);
    }
}

void StorySceneController::ShowShot(const Ref<engine::WorldSkeleton>& skeleton, bool on) {
    // Reset before the shot is switched on, so that it does not appear in the pose where it last
    // stopped.
    ResetSkeleton(skeleton.get());
    SetActive(skeleton, on);
}

void StorySceneController::SetActive(const Ref<engine::Object>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void StorySceneController::SetActive(const Ref<engine::Component>& component, bool active) {
    if (component) {
        component->object().SetActive(active);
    }
}

void StorySceneController::PlayTimedSound(const TimedSoundEvent& cue, bool mayRepeat) {
    if (cue.clip && _audioSource) {
        StartRoutine(PlayCue(cue, mayRepeat));
    }
}

// The cue is copied, since the routine reads it again after each delay.
Routine StorySceneController::PlayCue(TimedSoundEvent cue, bool mayRepeat) {
    if (cue.delayFromAnimStart > 0) {
        co_await engine::Seconds(cue.delayFromAnimStart);
    }
    // Asked again after every wait, because the source may have gone in the meantime.
    if (!_audioSource) {
        co_return;
    }
    _audioSource->PlayOneShot(cue.clip, cue.volume);
    if (!mayRepeat) {
        Log::Info("{} ♪ {} @ {}s", _logTag, cue.label, cue.delayFromAnimStart);
        co_return;
    }
    Log::Info("{} ♪ {} lần 1 @ {}s", _logTag, cue.label, cue.delayFromAnimStart);
    // With a delay of 1 s, a repeatCount of 2 and an interval of 0.5 s, the sound plays at about
    // 1, 1.5 and 2 s, logged as plays 1 to 3.
    for (int i = 1; cue.repeat && i <= cue.repeatCount; ++i) {
        if (cue.repeatInterval > 0) {
            co_await engine::Seconds(cue.repeatInterval);
        }
        if (!_audioSource) {
            co_return;
        }
        _audioSource->PlayOneShot(cue.clip, cue.volume);
        Log::Info("{} ♪ {} lần {}", _logTag, cue.label, i + 1);
    }
}

void StorySceneController::DescribeFinger(engine::Fields& fields) {
    fields("tutorialFinger", _tutorialFinger);
    fields("fingerBlinkSpeed", _fingerBlinkSpeed);
    fields("fingerScaleMin", _fingerScaleMin);
    fields("fingerScaleMax", _fingerScaleMax);
}

void StorySceneController::ShowFingerBlink() {
    if (!_tutorialFinger) {
        return;
    }
    _tutorialFinger->SetActive(true);
    // An earlier pulse has to end first, or two routines would write the finger's scale in the
    // same frame.
    _blink.Stop();
    _blink = StartRoutine(Blink());
}

void StorySceneController::StopBlink() {
    _blink.Stop();
    _blink = {};
    if (_tutorialFinger) {
        // The pulse may be cut off halfway, so the full size is put back; whether the finger shows
        // is left as it was.
        _tutorialFinger->transform().SetLocalScale(_fingerScaleMax);
    }
}

void StorySceneController::HideFinger() {
    if (_tutorialFinger) {
        _tutorialFinger->SetActive(false);
        _tutorialFinger->transform().SetLocalScale(_fingerScaleMax);
    }
}

Routine StorySceneController::Blink() {
    // Also keeps the division below defined and the half positive.
    if (_fingerBlinkSpeed <= 0) {
        co_return;  // A finger that does not pulse still shows.
    }
    // At the default speed of 2, the finger shrinks from 1 to 0.75 in 0.5 s and grows back in
    // another 0.5 s.
    const float half = 1 / _fingerBlinkSpeed;
    while (true) {
        co_await ScaleFinger(_fingerScaleMax, _fingerScaleMin, half);
        co_await ScaleFinger(_fingerScaleMin, _fingerScaleMax, half);
    }
}

Routine StorySceneController::ScaleFinger(float from, float to, float seconds) {
    for (float elapsed = 0; elapsed < seconds;) {
        elapsed += Time().deltaTime();
        if (!_tutorialFinger) {
            co_return;
        }
        // Clamped so that the last step lands exactly on the end value: 0.52 s into a half of 0.5
        // s counts as 1, not 1.04.
        _tutorialFinger->transform().SetLocalScale(engine::Lerp(from, to, engine::Clamp01(elapsed / seconds)));
        co_await engine::NextFrame();
    }
}

}  // namespace game
