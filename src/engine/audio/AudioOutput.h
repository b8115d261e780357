#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

/// One clip while it sounds. Destroying the voice silences it; it must not outlive its output.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;

    /// False once the clip has been played to its end.
    [[nodiscard]] virtual bool IsSounding() const = 0;
};

/// Where sound goes. A world that is provided with none plays silently.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    /// `volume` is from 0 to 1. None when the clip cannot be played.
    virtual std::unique_ptr<Voice> Play(const AudioClipRef& clip, float volume, bool loop) = 0;
};

}  // namespace engine
