/*
 * Makes textures from baked PNG files or from pixels in memory. Loading reads only the file's
 * header for the size and leaves the decoding to the upload queue, or to the first use when there
 * is no such queue. For run-time pixels, `Apply` gathers the changed area in `_changed` until
 * `TextureCache` sends it.
 */
#include "engine/render/Texture.h"

#include <atomic>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/render/UploadQueue.h"

namespace engine {
namespace {

constexpr std::uint32_t MaxSide = 8192;

// Atomic, so that textures made on several threads at once still get different serials.
std::atomic<std::uint64_t> lastSerial{0};

// The opening is the PNG signature, the first chunk's length and its name. Width and height follow
// as four bytes each, the highest first: 00 00 02 80 gives 640.
glm::ivec2 SizeOfPng(const std::filesystem::path& file, const std::string& shownAs) {
    constexpr std::string_view Opening("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
    std::array<char, Opening.size() + 8> header{};
    std::ifstream stream(file, std::ios::binary);
    if (!stream.read(header.data(), header.size()) || std::string_view(header.data(), Opening.size()) != Opening) {
        throw ContentError(fmt::format("{}: not a valid PNG picture", shownAs));
    }
    const auto sideAt = [&](std::size_t offset) {
        std::uint32_t side = 0;
        for (const char byte : std::span(header).subspan(Opening.size() + offset, 4)) {
            side = side << 8U | static_cast<std::uint8_t>(byte);
        }
        // Checked before the cast to int. `TextureCache` divides by the width, so zero must not
        // pass, and the limit keeps width times height within an int.
        if (side == 0 || side > MaxSide) {
            throw ContentError(fmt::format("{}: a picture's sides must be 1 to {} pixels", shownAs, MaxSide));
        }
        return static_cast<int>(side);
    };
    return {sideAt(0), sideAt(4)};
}

}  // namespace

Texture::Texture(Key /*onlyShared*/, std::string name, int width, int height)
    : _name(std::move(name)), _serial(++lastSerial), _width(width), _height(height) {}

TextureRef Texture::Load(Assets& assets, const std::string& path) {
    const std::filesystem::path file = assets.BakedFile(path, ".png");
    const glm::ivec2 size = SizeOfPng(file, path);
    const std::string stem = file.stem();
    // "wall@50" becomes "wall"; without an '@', `rfind` gives npos and the whole stem stays.
    const auto texture = std::make_shared<Texture>(Key{}, stem.substr(0, stem.rfind('@')), size.x, size.y);
    texture->_file = file;
    // The cast gives null for no backlog or one of another type. The job holds the texture, so it
    // lives until it is decoded.
    if (auto uploads = std::dynamic_pointer_cast<UploadQueue>(assets.backlog)) {
        // Decoding is most of a load's time, so the pictures of one load are decoded side by side.
        assets.Share([uploads = std::move(uploads), texture] { uploads->Add(*texture); });
    }
    return texture;
}

std::shared_ptr<Texture> Texture::Create(Image image, std::string name) {
    auto texture = std::make_shared<Texture>(Key{}, std::move(name), image.width(), image.height());
    texture->_image = std::move(image);
    return texture;
}

Image Texture::ReadPixels() const {
    if (_file.empty()) {
        return _image;
    }
    Image image = Image::FromPng(ReadFile(_file, _file.string()), _file.string());
    // Bands and strips are laid out from the stored size, so other dimensions would make the
    // upload read the wrong rows.
    if (image.width() != _width || image.height() != _height) {
        throw ContentError(fmt::format("{}: the picture has changed since it was loaded", _file.string()));
    }
    return image;
}

// Clips to the picture, then grows the pending area to the box around both. With {0, 0, 10, 10}
// pending, {20, 5, 10, 10} makes it {0, 0, 30, 15}. An area wholly outside leaves even the version
// as it was.
void Texture::Apply(PixelRect changed) {
    glm::ivec2 low = glm::max(glm::ivec2(changed.x, changed.y), 0);
    glm::ivec2 high(std::min(changed.x + changed.width, _width), std::min(changed.y + changed.height, _height));
    if (low.x >= high.x || low.y >= high.y) {
        return;
    }
    ++_version;
    if (!_changed.IsEmpty()) {
        low = glm::min(low, {_changed.x, _changed.y});
        high = glm::max(high, {_changed.x + _changed.width, _changed.y + _changed.height});
    }
    _changed = {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace engine
