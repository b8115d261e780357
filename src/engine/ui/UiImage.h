#pragma once

#include "engine/assets/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// The margins of a nine-slice picture, in canvas units. Its corners keep their size, and what is between stretches.
struct Border {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    friend bool operator==(const Border&, const Border&) = default;
};

void ReadPlain(const JsonNode& node, Border& border);

enum class FillFrom { Left, Right, Bottom, Top };

constexpr auto EnumNames(FillFrom /*member*/) {
    using enum FillFrom;
    return Names<FillFrom>({{"Left", Left}, {"Right", Right}, {"Bottom", Bottom}, {"Top", Top}});
}

/// Fills its rectangle with a sprite, or without one with its plain colour. Content calls it "Image".
class UiImage : public Graphic {
public:
    SpriteRef sprite;
    Border border;
    bool preserveAspect = false;  ///< As large as fits, in the middle of the rectangle.

    /// How much shows, from 0 to 1. A plain picture is cut off there; a nine-slice one is shortened, keeping its ends.
    float fillAmount = 1;
    FillFrom fillFrom = FillFrom::Left;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Affine& toScreen, Color tint) const override;

    /// The sprite's own size on a canvas.
    [[nodiscard]] Vec2 nativeSize() const;

    /// Gives the rectangle that size; nothing happens without a sprite.
    void SetNativeSize();

protected:
    void OnCreated() override;

private:
    [[nodiscard]] Rect Area() const;
    [[nodiscard]] Rect FilledFraction() const;
    void DrawSlices(DrawList& list, const Affine& toScreen, Color tint, const Rect& area) const;

    bool _startAtNativeSize = false;
};

}  // namespace engine
