#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

class Assets;

/// A picture to draw with: a baked file, or pixels made at run time. It is shared by all who use it, knows of no
/// drawing device, and so may end on any thread and at any time. One from a file keeps no pixels in memory.
class Texture : public std::enable_shared_from_this<Texture> {
    struct Key {};

public:
    Texture(Key /*onlyShared*/, std::string name, int width, int height);

    static std::shared_ptr<const Texture> Load(Assets& assets, const std::string& path);
    static std::shared_ptr<Texture> Create(Image image, std::string name = {});

    /// For a file, its stem without the density: "wall" for "wall@50.svg".
    [[nodiscard]] const std::string& name() const { return _name; }
    [[nodiscard]] int width() const { return _width; }
    [[nodiscard]] int height() const { return _height; }
    [[nodiscard]] Vec2 size() const { return {_width, _height}; }

    /// Unique among all textures of the run, unlike an address, which a later texture may take over.
    [[nodiscard]] std::uint64_t serial() const { return _serial; }
    /// Counts the `Apply` calls, so that a picture drawn with other pixels under the same texture tells.
    [[nodiscard]] std::uint64_t version() const { return _version; }

    /// A copy of the pixels. A file is decoded for it, which may throw `ContentError`.
    [[nodiscard]] Image ReadPixels() const;

    /// The pixels of a texture made at run time. What is written shows after `Apply`, which may be told what changed.
    [[nodiscard]] std::span<Pixel> pixels() { return _image.pixels(); }
    [[nodiscard]] Pixel& at(int x, int y) { return _image.at(x, y); }
    void Apply() { Apply({0, 0, _width, _height}); }
    void Apply(PixelRect changed);

private:
    friend class TextureCache;

    std::string _name;
    std::uint64_t _serial;
    std::uint64_t _version = 0;
    int _width;
    int _height;
    std::filesystem::path _file;
    Image _image;
    mutable PixelRect _changed;  ///< What the device has yet to fetch.
};

using TextureRef = std::shared_ptr<const Texture>;

}  // namespace engine
