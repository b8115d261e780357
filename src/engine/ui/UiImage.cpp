/*
 * Draws a picture as one quad or as nine slices. Draw first settles the area, with the aspect kept
 * if asked, and cuts it to the filled fraction. With a sprite and a border, DrawSlices then works
 * on that shortened area; otherwise one quad takes the fraction as its texture part too.
 */
#include "engine/ui/UiImage.h"

#include "engine/render/DrawList.h"
#include "engine/scene/ComponentType.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

const auto registered = ComponentType<UiImage>("Image");

/// The lower left corners of the slices along the diagonal, and the upper right corner of the last.
using Cuts = std::array<Vec2, 4>;

Cuts CutsOf(const Rect& rect, Vec2 lowMargin, Vec2 highMargin) {
    return {rect.min, rect.min + lowMargin, rect.max - highMargin, rect.max};
}

Rect SliceAt(const Cuts& cuts, std::size_t column, std::size_t row) {
    return {{cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y}};
}

bool HasArea(const Rect& rect) { return rect.max.x > rect.min.x && rect.max.y > rect.min.y; }

}  // namespace

void ReadPlain(const JsonNode& node, Border& border) {
    const auto sides = Read<std::vector<float>>(node);
    // The count is tested first, because the minimum of an empty list is undefined.
    if (sides.size() != 4 || std::ranges::min(sides) < 0) {
        node.Fail("expected [left, top, right, bottom], none below 0");
    }
    border = {sides[0], sides[1], sides[2], sides[3]};
}

void UiImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("sprite", sprite);
    fields("border", border);
    fields("preserveAspect", preserveAspect);
    fields("nativeSize", _startAtNativeSize);
    fields("fillAmount", fillAmount);
    fields("fillFrom", fillFrom);
}

void UiImage::Draw(DrawList& list, const Affine& toScreen, Color tint) const {
    const Rect whole = Area();
    const Rect fraction = FilledFraction();
    const Rect area{whole.min + whole.size() * fraction.min, whole.min + whole.size() * fraction.max};
    if (!HasArea(area)) {
        return;
    }
    if (sprite && border != Border{}) {
        DrawSlices(list, toScreen, tint, area);
    } else {
        // Rectangle and texture are cut by the same fraction, so a half-filled picture shows half
        // of the sprite rather than squeezing it.
        list.AddQuad({sprite ? sprite->texture().get() : nullptr, tint}, toScreen, area, fraction);
    }
}

Vec2 UiImage::nativeSize() const { return sprite ? sprite->size() * CanvasUnitsPerWorldUnit : Vec2(0); }

void UiImage::SetNativeSize() {
    if (sprite) {
        rectTransform().SetSize(nativeSize());
    }
}

// The authored size applies only once, at creation; a sprite set later leaves the rectangle alone.
void UiImage::OnCreated() {
    Graphic::OnCreated();
    if (_startAtNativeSize) {
        SetNativeSize();
    }
}

Rect UiImage::Area() const {
    const Rect rect = rectTransform().rect();
    if (!preserveAspect || !sprite) {
        return rect;
    }
    // The tighter axis decides: a 2 by 2 sprite in a 200 by 100 rectangle has room for 100 and 50,
    // and becomes 100 by 100.
    const Vec2 room = rect.size() / sprite->size();
    return Rect::Around(rect.center(), sprite->size() * std::min(room.x, room.y));
}

Rect UiImage::FilledFraction() const {
    const float amount = Clamp01(fillAmount);
    switch (fillFrom) {
        // The far edge stays at 1 while the near one moves: an amount of 0.25 shows from 0.75 to
        // 1.
        case FillFrom::Right: return {{1 - amount, 0}, {1, 1}};
        case FillFrom::Bottom: return {{0, 0}, {1, amount}};
        case FillFrom::Top: return {{0, 1 - amount}, {1, 1}};
        case FillFrom::Left: break;
    }
    return {{0, 0}, {amount, 1}};
}

void UiImage::DrawSlices(DrawList& list, const Affine& toScreen, Color tint, const Rect& area) const {
    const Vec2 low(border.left, border.bottom);
    const Vec2 high(border.right, border.top);
    // Corners that do not fit shrink along both axes, so that round ones stay round.
    const Vec2 room = area.size() / glm::max(low + high, Vec2(1));
    // Margins of 40 and 40 in an area 60 wide give 0.75, so each becomes 30. The cap of 1 keeps
    // corners from growing.
    const float shrink = std::min({room.x, room.y, 1.0F});
    const Cuts places = CutsOf(area, low * shrink, high * shrink);
    // The texture cuts use the full margins, so a shrunken corner still shows its whole picture.
    const Cuts uvs = CutsOf(DrawList::WholeTexture, low / nativeSize(), high / nativeSize());
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // Slices that shrank to nothing, or belong to a margin of 0, are skipped.
            if (const Rect slice = SliceAt(places, column, row); HasArea(slice)) {
                list.AddQuad({sprite->texture().get(), tint}, toScreen, slice, SliceAt(uvs, column, row));
            }
        }
    }
}

}  // namespace engine
