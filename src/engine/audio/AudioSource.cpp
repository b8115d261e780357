/*
 * Keeps a list of sounds timed by a clock that stands still while the source or the world is
 * paused, and gets each a voice from the audio output once its start time is reached. Playing,
 * pausing and resuming end in `UpdateVoices`, which settles the hold first, then starts or adjusts
 * voices, then drops finished sounds. Without an output, sounds still run out by the clock.
 */
#include "engine/audio/AudioSource.h"

#include "engine/scene/ComponentType.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

const auto registered =
    ComponentType<AudioSource>("AudioSource").Method("Play", &AudioSource::Play).Method("Stop", &AudioSource::Stop);

}  // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", clip);
    fields("loop", loop);
    fields("volume", volume);
    fields("mute", mute);
}

void AudioSource::PlayDelayed(float realSeconds) {
    std::erase_if(_sounds, [](const Sound& sound) { return !sound.isOneShot; });
    _paused = false;
    // After a pause `_heldSince` is still set here, so `PlayTime` gives the frozen value, and the
    // clock goes on from it once `Add` reaches `UpdateHold`.
    Add({.clip = clip, .startTime = PlayTime() + std::max(realSeconds, 0.0F), .loop = loop});
}

void AudioSource::PlayOneShot(const AudioClipRef& shot, float volumeScale) {
    Add({.clip = shot, .startTime = PlayTime(), .volumeScale = volumeScale, .isOneShot = true});
}

void AudioSource::Pause() {
    _paused = true;
    UpdateVoices();
}

void AudioSource::Resume() {
    _paused = false;
    UpdateVoices();
}

void AudioSource::Stop() {
    _sounds.clear();
    _paused = false;
}

bool AudioSource::isPlaying() const {
    return !_paused && std::ranges::any_of(_sounds, [this](const Sound& sound) { return !IsOver(sound); });
}

void AudioSource::Add(Sound sound) {
    if (sound.clip && enabled() && object().activeInHierarchy()) {
        _sounds.push_back(std::move(sound));
    }
    // Runs even when the sound was refused, so that a `_paused` cleared by `PlayDelayed` still
    // takes effect.
    UpdateVoices();
}

void AudioSource::UpdateHold() {
    const bool held = _paused || CurrentWorld().paused();
    if (held == _heldSince.has_value()) {
        return;
    }
    if (_heldSince) {
        // Held from real time 10 to 13, this adds 3, and `PlayTime` goes on from 10.
        _timeHeld += Time().realTime() - *_heldSince;
        _heldSince.reset();
    } else {
        _heldSince = Time().realTime();
    }
    for (const Sound& sound : _sounds) {
        if (sound.voice) {
            sound.voice->SetPaused(held);
        }
    }
}

void AudioSource::UpdateVoices() {
    UpdateHold();
    for (Sound& sound : _sounds) {
        UpdateVoice(sound);
    }
    // The device runs a little behind the clock, and is left to finish.
    std::erase_if(_sounds,
                  [this](const Sound& sound) { return IsOver(sound) && !(sound.voice && sound.voice->IsSounding()); });
}

void AudioSource::UpdateVoice(Sound& sound) const {
    const float level = mute ? 0 : Clamp01(volume * sound.volumeScale);
    if (sound.voice) {
        // Nothing starts during a hold, because `UpdateHold` pauses voices only at the moment the
        // hold begins.
        sound.voice->SetVolume(level);
    } else if (!sound.started && !_heldSince && HasReached(PlayTime(), sound.startTime)) {
        // Set before the output is sought, so a sound that gets no voice is not tried again
        // halfway through.
        sound.started = true;
        if (auto* output = CurrentWorld().Find<AudioOutput>()) {
            sound.voice = output->Play(sound.clip, level, sound.loop);
        }
    }
}

bool AudioSource::IsOver(const Sound& sound) const {
    // The clip is never null here, since `Add` refuses empty ones.
    return !sound.loop && HasReached(PlayTime(), sound.startTime + sound.clip->length());
}

double AudioSource::PlayTime() const { return _heldSince.value_or(Time().realTime()) - _timeHeld; }

}  // namespace engine
