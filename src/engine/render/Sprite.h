#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/render/Outline.h"
#include "engine/render/Texture.h"

namespace engine {

/// A whole texture with a size in the world and its pivot at the centre. Shared by all who show it.
class Sprite {
public:
    static constexpr float DefaultPixelsPerUnit = 100;

    Sprite(TextureRef texture, float pixelsPerUnit) : _texture(std::move(texture)), _pixelsPerUnit(pixelsPerUnit) {}

    /// "name@50.svg" has 50 pixels to the unit.
    static AssetRef<Sprite> Load(Assets& assets, const std::string& path);
    static AssetRef<Sprite> Create(TextureRef texture, float pixelsPerUnit = DefaultPixelsPerUnit);

    [[nodiscard]] const std::string& name() const { return _texture->name(); }
    [[nodiscard]] const TextureRef& texture() const { return _texture; }
    [[nodiscard]] float pixelsPerUnit() const { return _pixelsPerUnit; }

    // In units, around the pivot.
    [[nodiscard]] Vec2 size() const { return _texture->size() / _pixelsPerUnit; }
    [[nodiscard]] Rect bounds() const { return Rect::Around(Vec2(0), size()); }

    /// In units around the pivot, traced on first use. Empty for a picture with nothing solid in it.
    [[nodiscard]] const Outline& outline() const;

private:
    TextureRef _texture;
    float _pixelsPerUnit;
    mutable std::once_flag _traced;
    mutable Outline _outline;
};

using SpriteRef = AssetRef<Sprite>;

}  // namespace engine
