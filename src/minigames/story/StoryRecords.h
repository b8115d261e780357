// The records that the story's scene controllers are set up with.
#pragma once

#include <string>

#include "core/Engine.h"
#include "engine/audio/AudioClip.h"

namespace game {

/// A sound that starts together with an animation, after a delay; in scene 1 it may play again a few times.
struct TimedSoundEvent {
    std::string label = "Sound Event";  ///< For the log.
    engine::AudioClipRef clip;
    float delayFromAnimStart = 0;  ///< Seconds.
    float volume = 1;
    bool repeat = false;
    int repeatCount = 2;         ///< Plays after the first.
    float repeatInterval = 0.5;  ///< Seconds before each further play.

    void Describe(engine::Fields& fields);
};

/// A finger that pulses over what is to be tapped.
struct FingerHint {
    Ref<engine::Object> finger;
    float blinkSpeed = 2;  ///< Each half of a pulse, shrinking or growing, lasts 1 / this seconds.
    float scaleMin = 0.75F;
    float scaleMax = 1;

    void Describe(engine::Fields& fields);
};

}  // namespace game
