#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// A sound or a piece of music, decoded bit by bit while it plays. A short one stays compressed in memory; a long one,
/// as music is, is read from its file as it plays, so that it takes no memory while it waits.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;
    static constexpr std::size_t LongerFileBytes = 128 * 1024;  ///< A clip whose file is larger is read as it plays.

    /// Throws `ContentError` unless `ogg` is a whole Ogg Vorbis file at `SampleRate`.
    AudioClip(const std::string& path, std::string ogg);

    /// The same for the file, which it reads again as it plays. Throws `ContentError`.
    static std::shared_ptr<const AudioClip> ReadAsItPlays(const std::string& path, const std::filesystem::path& file);

    static std::shared_ptr<const AudioClip> Load(Assets& assets, const std::string& path);

    /// The file's name without its folder and ending.
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] float length() const { return _length; }  ///< In seconds.
    /// The whole file, or nothing for a clip read as it plays.
    [[nodiscard]] std::string_view ogg() const { return _ogg; }
    /// The file of a clip read as it plays, or nothing.
    [[nodiscard]] const std::filesystem::path& file() const { return _file; }

private:
    std::string _name;
    std::string _ogg;
    std::filesystem::path _file;
    float _length;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
