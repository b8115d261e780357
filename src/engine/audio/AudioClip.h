#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Assets;

/// A sound or a piece of music. It stays compressed in memory; an output decodes it bit by bit while it plays.
class AudioClip {
public:
    static constexpr int SampleRate = 44100;

    /// Throws `ContentError` unless `ogg` is a whole Ogg Vorbis file at `SampleRate`.
    AudioClip(const std::string& path, std::string ogg);

    static std::shared_ptr<const AudioClip> Load(Assets& assets, const std::string& path);

    /// The file's name without its folder and ending.
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] float length() const { return _length; }  ///< In seconds.
    [[nodiscard]] std::string_view ogg() const { return _ogg; }

private:
    std::string _name;
    std::string _ogg;
    float _length;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace engine
