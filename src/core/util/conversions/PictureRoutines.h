#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {
class Image;
class Sprite;
class Texture;
}  // namespace engine

namespace game {

/// `ActionHelper`'s conversions of textures and colours.
class PictureRoutines {
public:
    using TexturePointer = std::shared_ptr<const engine::Texture>;

    /// By a quarter turn.
    static TexturePointer Rotate(const engine::Texture& texture, bool clockwise);

    /// An opaque texture of what was rendered.
    static TexturePointer ToTexture2D(const engine::Image& rendered);

    // A sprite always covers its whole texture.
    static TexturePointer SpriteToTexture(const engine::Sprite& sprite);
    static std::shared_ptr<const engine::Sprite> Texture2DToSprite(TexturePointer texture);

    /// Base64 of a PNG file. Reading throws for a text that is not one.
    static std::string TextureToString(const engine::Texture& texture);
    static TexturePointer StringToTexture(std::string_view base64);

    /// RRGGBBAA.
    static std::string ToRGBHex(engine::Color color);

    /// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic HTML colour's name; else black.
    static engine::Color HexToColor(std::string_view text);
    static std::uint8_t ToByte(float channel);
};

}  // namespace game
