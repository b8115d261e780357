/*
 * Makes clips from Ogg Vorbis files, checking them and working out their length from the page
 * headers alone, without decoding. `Load` picks by file size between keeping the compressed bytes
 * and keeping just the file's path. Both ways go through the constructor, so a clip that exists
 * has passed the checks in `LengthOf`.
 */
#include "engine/audio/AudioClip.h"

#include <cstdint>
#include <optional>

#include "engine/assets/Assets.h"

namespace engine {
namespace {

// Where things stand in an Ogg page (RFC 3533), and in the first one of a Vorbis stream.
constexpr std::size_t FlagsAt = 5;
constexpr std::size_t PositionAt = 6;
constexpr std::size_t SegmentCountAt = 26;
constexpr std::size_t SegmentSizesAt = 27;
// The first page has one segment, so its header takes 27 + 1 bytes; the name follows the packet's
// type byte, at 29.
constexpr std::size_t CodecNameAt = 29;
constexpr std::size_t SampleRateAt = 40;
constexpr std::uint64_t LastPageFlag = 4;

/// Little-endian; what lies beyond the end counts as zero.
std::uint64_t NumberAt(std::string_view bytes, std::size_t at, std::size_t size = 1) {
    std::uint64_t number = 0;
    for (std::size_t i = 0; i < size && at + i < bytes.size(); ++i) {
        // Without the unsigned cast a byte from 0x80 up would spread its sign over the higher
        // bits. 0x44, 0xAC, 0, 0 gives 68 + 172 * 256 = 44100.
        number |= std::uint64_t{static_cast<unsigned char>(bytes[at + i])} << (8 * i);
    }
    return number;
}

/// The last page tells it, so nothing has to be decoded. None for a file that is cut short.
std::optional<std::uint64_t> SampleCount(std::string_view pages) {
    while (pages.starts_with("OggS")) {
        const std::size_t segments = NumberAt(pages, SegmentCountAt);
        // Header, size table, then the segments: two of 255 and 10 bytes make 27 + 2 + 265 = 294.
        std::size_t size = SegmentSizesAt + segments;
        for (std::size_t i = 0; i < segments; ++i) {
            size += NumberAt(pages, SegmentSizesAt + i);
        }
        if (size > pages.size()) {
            break;
        }
        if ((NumberAt(pages, FlagsAt) & LastPageFlag) != 0) {
            return NumberAt(pages, PositionAt, 8);
        }
        pages.remove_prefix(size);
    }
    return std::nullopt;
}

float LengthOf(std::string_view ogg, const std::string& path) {
    const std::optional<std::uint64_t> samples = SampleCount(ogg);
    // The rate is checked before the name: `substr` throws when the text ends before 29, and a
    // matching rate at 40 proves that it does not.
    if (!samples || NumberAt(ogg, SampleRateAt, 4) != AudioClip::SampleRate ||
        !ogg.substr(CodecNameAt).starts_with("vorbis")) {
        throw ContentError(fmt::format("{}: not a whole Ogg Vorbis file at {} Hz", path, AudioClip::SampleRate));
    }
    // 66150 samples make 1.5 seconds.
    return static_cast<float>(*samples) / AudioClip::SampleRate;
}

}  // namespace

AudioClip::AudioClip(const std::string& path, std::string ogg)
    : _name(std::filesystem::path(path).stem().string()), _ogg(std::move(ogg)), _length(LengthOf(_ogg, path)) {}

AudioClipRef AudioClip::ReadAsItPlays(const std::string& path, const std::filesystem::path& file) {
    auto clip = std::make_shared<AudioClip>(path, ReadFile(file, path));
    // The bytes were needed only for the checks and the length.
    clip->_ogg = {};
    clip->_ogg.shrink_to_fit();
    clip->_file = file;
    return clip;
}

AudioClipRef AudioClip::Load(Assets& assets, const std::string& path) {
    const std::filesystem::path file = assets.BakedFile(path, ".ogg");
    std::error_code error;
    // Exactly 131072 bytes still stay in memory. If the size cannot be had, `ReadFile` below
    // reports the trouble.
    if (const std::uintmax_t size = std::filesystem::file_size(file, error); !error && size > LongerFileBytes) {
        return ReadAsItPlays(path, file);
    }
    return std::make_shared<AudioClip>(path, ReadFile(file, path));
}

}  // namespace engine
