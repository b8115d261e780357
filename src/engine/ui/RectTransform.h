#pragma once

#include <array>

#include "engine/scene/Component.h"
#include "engine/ui/Anchor.h"

namespace engine {

/// A rectangle held within its parent's by two anchors, each a fraction of the parent. The object stands at the
/// rectangle's pivot, and may be moved through either this or its `Transform`. On a canvas, world points are screen
/// pixels.
class RectTransform : public Component {
public:
    /// 100 by 100, but of the parent's size along an axis that stretches.
    explicit RectTransform(Anchor anchor = Anchor::Center) { Preset(anchor); }

    void Describe(Fields& fields) override;

    [[nodiscard]] Vec2 anchorMin() const { return _anchors.min; }
    [[nodiscard]] Vec2 anchorMax() const { return _anchors.max; }
    [[nodiscard]] Vec2 pivot() const { return _pivot; }

    // These keep the anchored position and the size delta, and so move the rectangle.
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchors(Anchor anchor) { SetAnchors(SpanOf(anchor).min, SpanOf(anchor).max); }
    void SetPivot(Vec2 pivot);

    /// From the anchors to the pivot.
    [[nodiscard]] Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    /// How much larger it is than the stretch between its anchors: its size, when they are one point.
    [[nodiscard]] Vec2 sizeDelta() const { return _sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);

    [[nodiscard]] Vec2 size() const;
    void SetSize(Vec2 size) { SetSizeDelta(size - (this->size() - _sizeDelta)); }

    /// In its own space, where the pivot is the origin.
    [[nodiscard]] Rect rect() const;

    /// Bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vec3, 4> WorldCorners() const;
    [[nodiscard]] Rect ScreenBounds() const;
    [[nodiscard]] Vec2 ScreenToLocal(Vec2 screenPoint) const;
    [[nodiscard]] Vec2 LocalToScreen(Vec2 localPoint) const;
    [[nodiscard]] bool ContainsScreenPoint(Vec2 screenPoint) const;

protected:
    void OnEnabled() override { Place(); }
    void OnLateUpdate() override;

private:
    /// The anchored position as of the last placing, and the local position that it gave: how far the transform
    /// stands from that is how far it has been moved since. One field, so that a copy takes both.
    struct Placement {
        Vec2 anchored{0};
        Vec2 local{0};

        friend void ReadPlain(const JsonNode& node, Placement& placement) { Read(node, placement.anchored); }
    };

    void Preset(Anchor anchor);
    [[nodiscard]] Rect ParentRect() const;
    [[nodiscard]] Vec2 AnchorPoint() const;

    /// Brings the transforms of this rectangle and of those below it in line.
    void Place() { PlaceAt(anchoredPosition()); }
    void PlaceAt(Vec2 anchored);
    void MoveTo(Vec2 anchored);

    Rect _anchors;
    Vec2 _pivot{0.5F};
    Vec2 _sizeDelta{0};
    Placement _placement;
    Lifetime _placedIn;  ///< The parent at the last placing.
};

}  // namespace engine
