#pragma once

#include <string>
#include <string_view>

#include "core/Engine.h"
#include "minigames/story/TimedSoundEvent.h"

namespace engine {
class AudioSource;
class WorldSkeleton;
}  // namespace engine

namespace game {

// How each scene's log lines begin, and how each names an animation that its skeleton lacks.
inline constexpr std::string_view Scene1LogTag = "[Scene1]";
inline constexpr std::string_view Scene2LogTag = "[Scene2]";
inline constexpr std::string_view Scene3LogTag = "[Scene3]";
inline constexpr std::string_view Scene1NotFound = "[Scene1] Không tìm thấy '";
inline constexpr std::string_view Scene2NotFound = "[Scene2] Không tìm thấy animation '";
inline constexpr std::string_view Scene3NotFound = "[Scene3] Không tìm thấy '";

/// Base of the controllers that play the scenes of the intro story, each a fixed timeline of skeleton shots, fades,
/// sounds and a pulsing finger. Switching the scene's object on plays it from the start; switching it off stops all of
/// it. Every fade runs on the story manager's overlay.
class StorySceneController : public engine::Component {
protected:
    /// `logTag` opens the scene's log lines ("[Scene1]"); `notFoundPrefix` opens its warning of a missing animation.
    StorySceneController(std::string_view logTag, std::string_view notFoundPrefix)
        : _logTag(logTag), _notFoundPrefix(notFoundPrefix) {}

    void OnEnabled() override;
    void OnDisabled() override;

    /// Brings the scene to its first frame.
    virtual void ResetScene() = 0;
    virtual Routine PlayScene() = 0;

    Routine DoFade(float from, float to) const;
    void StartFade(float from, float to);
    void FadeImmediate(float alpha) const;

    /// Warns of a name that the skeleton lacks. Nothing without a skeleton or a name.
    void PlayAnim(engine::WorldSkeleton* skeleton, const std::string& name, bool loop) const;

    /// Until track 0 has played the animation to `earlyExit` seconds before its end, or is empty; at most its
    /// duration and half a second. At once for a missing skeleton or animation.
    static Routine WaitForAnimationEnd(Ref<engine::WorldSkeleton> skeleton, std::string name, float earlyExit = 0);

    /// Empty tracks, and the set-up pose on show at once.
    static void ResetSkeleton(engine::WorldSkeleton* skeleton);

    /// A shot in its set-up pose, on or off. Nothing without one.
    static void ShowShot(const Ref<engine::WorldSkeleton>& skeleton, bool on);

    /// Nothing for what is missing.
    static void SetActive(const Ref<engine::Object>& object, bool active);
    static void SetActive(const Ref<engine::Component>& component, bool active);

    /// Starts the cue, which runs on by itself. Only scene 1 repeats a cue.
    void PlayTimedSound(const TimedSoundEvent& cue, bool mayRepeat);

    /// For the scenes that point at what is to be tapped.
    void DescribeFinger(engine::Fields& fields);
    void ShowFingerBlink();
    void StopBlink();
    /// Off, at its full size.
    void HideFinger();

    Ref<engine::AudioSource> _audioSource;

private:
    Routine Blink();
    Routine PlayCue(TimedSoundEvent cue, bool mayRepeat);
    Routine ScaleFinger(float from, float to, float seconds);

    Ref<engine::Object> _tutorialFinger;
    float _fingerBlinkSpeed = 2;  ///< Each half of a pulse, shrinking or growing, lasts 1 / this seconds.
    float _fingerScaleMin = 0.75F;
    float _fingerScaleMax = 1;

    std::string _logTag;
    std::string _notFoundPrefix;
    engine::RoutineHandle _scene;
    engine::RoutineHandle _blink;
};

}  // namespace game
