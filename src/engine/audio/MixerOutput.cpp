#include "engine/audio/MixerOutput.h"

#include <array>
#include <atomic>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/audio/ClipStream.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr int BufferFrames = 1024;
constexpr int AnyChannel = -1;
constexpr int Forever = -1;

/// The mixer streams only one piece of music at a time, and stalls while it decodes a clip whole. So each voice loops
/// silence on a channel, and an effect writes the clip over it on the audio thread.
class MixerVoice : public Voice {
public:
    MixerVoice(int channel, const AudioClipRef& clip, float volume, bool loop)
        : _channel(channel), _stream(clip, loop) {
        MixerVoice::SetVolume(volume);
        if (Mix_RegisterEffect(_channel, &MixerVoice::Fill, nullptr, this) == 0) {
            _sounding = false;
        }
    }

    /// Halting waits for the audio thread and removes the effect.
    ~MixerVoice() override { Mix_HaltChannel(_channel); }
    MixerVoice(const MixerVoice&) = delete;
    MixerVoice& operator=(const MixerVoice&) = delete;

    void SetVolume(float volume) override { Mix_Volume(_channel, RoundToInt(volume * MIX_MAX_VOLUME)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(_channel) : Mix_Resume(_channel); }
    [[nodiscard]] bool IsSounding() const override { return _sounding; }

private:
    static void Fill(int /*channel*/, void* buffer, int bytes, void* self) {
        auto& voice = *static_cast<MixerVoice*>(self);
        const std::span samples(static_cast<std::int16_t*>(buffer), bytes / sizeof(std::int16_t));
        if (voice._sounding && voice._stream.Read(samples) < samples.size()) {
            voice._sounding = false;
        }
    }

    int _channel;
    ClipStream _stream;
    std::atomic<bool> _sounding = true;
};

class MixerOutput : public AudioOutput {
public:
    MixerOutput() = default;
    ~MixerOutput() override {
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    std::unique_ptr<Voice> Play(const AudioClipRef& clip, float volume, bool loop) override {
        if (const int channels = Mix_AllocateChannels(-1); Mix_Playing(AnyChannel) == channels) {
            Mix_AllocateChannels(channels * 2);
        }
        const int channel = Mix_PlayChannel(AnyChannel, &_silence, Forever);
        return channel < 0 ? nullptr : std::make_unique<MixerVoice>(channel, clip, volume, loop);
    }

private:
    std::array<Uint8, sizeof(std::int16_t) * ClipStream::Channels * BufferFrames> _zeros{};
    Mix_Chunk _silence{.abuf = _zeros.data(), .alen = sizeof(_zeros), .volume = MIX_MAX_VOLUME};
};

}  // namespace

std::shared_ptr<AudioOutput> OpenMixerOutput() {
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    // With no changes allowed, SDL converts to whatever the device wants.
    if (hasDriver &&
        Mix_OpenAudioDevice(AudioClip::SampleRate, AUDIO_S16SYS, ClipStream::Channels, BufferFrames, nullptr, 0) == 0) {
        return std::make_shared<MixerOutput>();
    }
    Log::Warning("No sound device ({}); the game plays silently", SDL_GetError());
    if (hasDriver) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    return nullptr;
}

}  // namespace engine
