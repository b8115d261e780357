/*
 * Decodes a Vorbis clip into interleaved 16-bit samples, opening the decoder on the first read,
 * from the clip's file if it names one and otherwise from its bytes in memory. `Read` fills the
 * span through `Decode` and, when looping, rewinds until the span is full.
 */
#include "engine/audio/ClipStream.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace engine {

std::size_t ClipStream::Read(std::span<std::int16_t> samples) {
    if (!_decoder) {
        const std::string_view ogg = _clip->ogg();
        // A file that has gone since it was loaded plays as silence.
        stb_vorbis* opened = _clip->file().empty()
                                 ? stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(ogg.data()),
                                                          static_cast<int>(ogg.size()), nullptr, nullptr)
                                 : stb_vorbis_open_filename(_clip->file().c_str(), nullptr, nullptr);
        if (opened == nullptr) {
            return 0;
        }
        _decoder.reset(opened, stb_vorbis_close);
    }
    std::size_t written = Decode(samples);
    while (_loop && written < samples.size()) {
        stb_vorbis_seek_start(_decoder.get());
        const std::size_t more = Decode(samples.subspan(written));
        // A clip that yields nothing even from its start would otherwise keep this loop going for
        // ever.
        if (more == 0) {
            break;
        }
        written += more;
    }
    return written;
}

std::size_t ClipStream::Decode(std::span<std::int16_t> samples) {
    const int frames = stb_vorbis_get_samples_short_interleaved(_decoder.get(), Channels, samples.data(),
                                                                static_cast<int>(samples.size()));
    // The decoder counts samples per channel, so 512 frames are 1024 samples.
    return static_cast<std::size_t>(frames) * Channels;
}

}  // namespace engine
