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

}  // namespace game
