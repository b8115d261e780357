#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "engine/audio/AudioClip.h"

struct stb_vorbis;

namespace engine {

/// Decodes a clip as it is needed. All the work, setting up the decoder too, is done by the thread that reads.
class ClipStream {
public:
    static constexpr int Channels = 2;

    ClipStream(AudioClipRef clip, bool loop) : _clip(std::move(clip)), _loop(loop) {}

    /// Writes the next samples, left and right in turn, and answers how many: fewer than fit only at the end.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    std::size_t Decode(std::span<std::int16_t> samples);

    AudioClipRef _clip;
    bool _loop;
    std::shared_ptr<stb_vorbis> _decoder;
};

}  // namespace engine
