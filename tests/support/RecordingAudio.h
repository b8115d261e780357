#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace test {

/// An audio output that notes what is played. Provide it to the world as its `engine::AudioOutput`.
class RecordingAudio : public engine::AudioOutput {
public:
    struct Played {
        std::string name;
        float volume = 0;
        bool loop = false;
        bool paused = false;
        bool ended = false;
        bool lagging = false;  ///< Set it to have the device still sound after the clip's time is up.
    };

    /// In the order of starting, each as it is now.
    std::vector<Played> played;

    std::unique_ptr<engine::Voice> Play(const engine::AudioClipRef& clip, float volume, bool loop) override {
        played.push_back({clip->name(), volume, loop});
        return std::make_unique<NotingVoice>(played, played.size() - 1);
    }

private:
    class NotingVoice : public engine::Voice {
    public:
        NotingVoice(std::vector<Played>& all, std::size_t index) : _all(all), _index(index) {}
        ~NotingVoice() override { _all[_index].ended = true; }
        NotingVoice(const NotingVoice&) = delete;
        NotingVoice& operator=(const NotingVoice&) = delete;

        void SetVolume(float volume) override { _all[_index].volume = volume; }
        void SetPaused(bool paused) override { _all[_index].paused = paused; }
        [[nodiscard]] bool IsSounding() const override { return _all[_index].lagging; }

    private:
        std::vector<Played>& _all;
        std::size_t _index;
    };
};

}  // namespace test
