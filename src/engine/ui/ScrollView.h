#pragma once

#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectMask.h"

namespace engine {

/// A window on a larger rectangle below it, which the finger drags and flings. It clips, and needs a graphic on or
/// below it to be touched.
class ScrollView : public RectMask, public DragHandler {
public:
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;

    void Describe(Fields& fields) override;

    [[nodiscard]] RectTransform& viewport() const { return rectTransform(); }

    /// From (0, 0), with the content's bottom left in view, to (1, 1); 0 along an axis on which it all fits.
    [[nodiscard]] Vec2 normalizedPosition() const;
    void SetNormalizedPosition(Vec2 position);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& /*event*/) override { _dragging = false; }

protected:
    void OnLateUpdate() override;
    void OnDisabled() override;

private:
    // In the viewport's units.
    [[nodiscard]] Rect ContentBounds() const;
    [[nodiscard]] Vec2 Overhang() const;
    [[nodiscard]] Vec2 Offset() const;
    void ScrollTo(Vec2 offset);

    bool _dragging = false;
    Vec2 _grabbed{0};  ///< The point under the finger, from the content's bottom left.
    Vec2 _lastOffset{0};
    Vec2 _velocity{0};
};

}  // namespace engine
