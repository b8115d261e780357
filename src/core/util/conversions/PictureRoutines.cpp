#include "core/util/conversions/PictureRoutines.h"

#include <map>

#include "core/util/Require.h"
#include "engine/base/Base64.h"
#include "engine/base/HexColor.h"
#include "engine/base/Text.h"
#include "engine/render/Sprite.h"

namespace game {
namespace {

/// Eight digits for a colour in any of the written forms; something else for another text.
std::string LongHex(const std::string& text) {
    static const std::map<std::string, std::string> named{
        {"aqua", "#0ff"},      {"black", "#000"},       {"blue", "#00f"},         {"brown", "#a52a2a"},
        {"cyan", "#0ff"},      {"darkblue", "#00008b"}, {"fuchsia", "#f0f"},      {"gray", "#808080"},
        {"green", "#008000"},  {"grey", "#808080"},     {"lightblue", "#add8e6"}, {"lime", "#0f0"},
        {"magenta", "#f0f"},   {"maroon", "#800000"},   {"navy", "#000080"},      {"olive", "#808000"},
        {"orange", "#ffa500"}, {"purple", "#800080"},   {"red", "#f00"},          {"silver", "#c0c0c0"},
        {"teal", "#008080"},   {"white", "#fff"},       {"yellow", "#ff0"}};
    if (!text.starts_with('#')) {
        const auto found = named.find(engine::text::ToLower(text));
        return found != named.end() ? LongHex(found->second) : "";
    }
    const bool isShort = text.size() <= std::string_view("#RGBA").size();
    std::string digits;
    for (const char digit : text.substr(1)) {
        digits.append(isShort ? 2 : 1, digit);
    }
    return digits.size() == std::string_view("RRGGBB").size() ? digits + "ff" : digits;
}

}  // namespace

PictureRoutines::TexturePointer PictureRoutines::Rotate(const engine::Texture& texture, bool clockwise) {
    const engine::Image source = texture.ReadPixels();
    engine::Image turned(source.height(), source.width());
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            (clockwise ? turned.at(y, source.width() - 1 - x) : turned.at(source.height() - 1 - y, x)) =
                source.at(x, y);
        }
    }
    return engine::Texture::Create(std::move(turned));
}

PictureRoutines::TexturePointer PictureRoutines::ToTexture2D(const engine::Image& rendered) {
    engine::Image opaque = rendered;
    for (engine::Pixel& pixel : opaque.pixels()) {
        pixel.a = UINT8_MAX;
    }
    return engine::Texture::Create(std::move(opaque));
}

PictureRoutines::TexturePointer PictureRoutines::SpriteToTexture(const engine::Sprite& sprite) {
    return sprite.texture();
}

engine::SpriteRef PictureRoutines::Texture2DToSprite(TexturePointer texture) {
    RequireArgument(texture != nullptr, "The texture is missing");
    return engine::Sprite::Create(std::move(texture));
}

std::string PictureRoutines::TextureToString(const engine::Texture& texture) {
    return engine::base64::Encode(texture.ReadPixels().ToPng());
}

PictureRoutines::TexturePointer PictureRoutines::StringToTexture(std::string_view base64) {
    return engine::Texture::Create(engine::Image::FromPng(engine::base64::Decode(base64), "The encoded picture"));
}

std::string PictureRoutines::ToRGBHex(engine::Color color) {
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a));
}

engine::Color PictureRoutines::HexToColor(std::string_view text) {
    return engine::ColorFromHex(LongHex(std::string(text))).value_or(engine::Color{0, 0, 0, 1});
}

std::uint8_t PictureRoutines::ToByte(float channel) {
    return channel > 0 ? static_cast<std::uint8_t>(std::min(channel, 1.0F) * UINT8_MAX) : 0;
}

}  // namespace game
