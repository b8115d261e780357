#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/AudioOutput.h"
#include "engine/scene/Component.h"

namespace engine {

/// Plays its clip, and any number of one-shots over it. It keeps time by the world's real time, so it behaves the
/// same without a sound device. It stands still while the app is paused, and stops when it is switched off.
class AudioSource : public Component {
public:
    // These two count from the next `Play` on.
    AudioClipRef clip;
    bool loop = false;

    // These two also reach what is already playing, one-shots included.
    float volume = 1;
    bool mute = false;

    void Describe(Fields& fields) override;

    /// Starts `clip` from its beginning.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float realSeconds);

    /// Plays `shot` once, at `volumeScale` times the source's volume. A missing clip plays nothing.
    void PlayOneShot(const AudioClipRef& shot, float volumeScale = 1);

    /// Holds all that the source plays until `Resume`, `Play` or `Stop`.
    void Pause();
    void Resume();

    /// Ends the one-shots too.
    void Stop();

    /// Whether anything plays or waits for its delay. False after `Pause`.
    [[nodiscard]] bool isPlaying() const;

protected:
    void OnLateUpdate() override { UpdateVoices(); }
    void OnDisabled() override { Stop(); }
    void OnAppPause(bool /*paused*/) override { UpdateVoices(); }

private:
    struct Sound {
        AudioClipRef clip;
        double startTime = 0;  ///< In `PlayTime`.
        float volumeScale = 1;
        bool loop = false;
        bool isOneShot = false;
        bool started = false;
        std::unique_ptr<Voice> voice;
    };

    void Add(Sound sound);
    void UpdateHold();
    void UpdateVoices();
    void UpdateVoice(Sound& sound) const;
    [[nodiscard]] bool IsOver(const Sound& sound) const;

    /// Real time without the stretches in which the source or the app was paused.
    [[nodiscard]] double PlayTime() const;

    std::vector<Sound> _sounds;
    bool _paused = false;
    std::optional<double> _heldSince;
    double _timeHeld = 0;
};

}  // namespace engine
