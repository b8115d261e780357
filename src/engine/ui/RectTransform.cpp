/*
 * Keeps a transform in line with anchors, pivot and size. Each placing records the anchored
 * position, the local position it gave and the parent, so that later moves of the transform or a
 * new parent can be told apart. Placing goes down through child rectangles, as their anchors
 * depend on this one's size. Sizes are computed on demand from the parents, not stored.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/ComponentType.h"

namespace engine {
namespace {

const auto registered = ComponentType<RectTransform>("RectTransform");

constexpr float DefaultSide = 100;

Lifetime ParentOf(const Object& object) {
    // An empty lifetime stands for no parent, and is also what a rectangle holds before its first
    // placing.
    return object.parent() != nullptr ? object.parent()->lifetime() : Lifetime{};
}

}  // namespace

void RectTransform::Describe(Fields& fields) {
    // Taken first, so that anchors or a size given explicitly override the preset.
    if (const std::optional<JsonNode> anchor = fields.Take("anchor")) {
        Preset(Read<Anchor>(*anchor));
    }
    fields("anchorMin", _anchors.min);
    fields("anchorMax", _anchors.max);
    fields("pivot", _pivot);
    fields("position", _placement);
    fields("size", _sizeDelta);
}

void RectTransform::Preset(Anchor anchor) {
    _anchors = SpanOf(anchor);
    // An axis that stretches gets 0, any other 100: StretchX spans (1, 0) and so gets (0, 100).
    _sizeDelta = (1.0F - _anchors.size()) * DefaultSide;
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    // Read before the anchors change, because it may be measured from the anchor point.
    const Vec2 anchored = anchoredPosition();
    _anchors = {min, max};
    PlaceAt(anchored);
}

void RectTransform::SetPivot(Vec2 pivot) {
    const Vec2 anchored = anchoredPosition();
    _pivot = pivot;
    PlaceAt(anchored);
}

Vec2 RectTransform::anchoredPosition() const {
    const Vec2 local(transform().localPosition());
    // Under a new parent with a changed local position, the old record no longer applies, so the
    // offset is measured from the new anchor point.
    const bool keptItsPlaceInTheWorld =
        _placedIn != Lifetime{} && _placedIn != ParentOf(object()) && local != _placement.local;
    // Otherwise moves of the transform are added: placed at anchored 10 and local 60, then moved
    // to 75, it reports 25.
    return keptItsPlaceInTheWorld ? local - AnchorPoint() : _placement.anchored + (local - _placement.local);
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    // Moving alone leaves the size as it is, so the children need no placing. A new parent may
    // change the size, and then they do.
    if (_placedIn == ParentOf(object())) {
        MoveTo(position);
    } else {
        PlaceAt(position);
    }
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(_sizeDelta, sizeDelta) != sizeDelta) {
        Place();
    }
}

Vec2 RectTransform::size() const {
    const Vec2 stretch = _anchors.size();
    // Fully stretched in a parent 400 wide, a delta of -20 gives 380.
    return stretch == Vec2(0) ? _sizeDelta : ParentRect().size() * stretch + _sizeDelta;
}

Rect RectTransform::rect() const {
    const Vec2 whole = size();
    // A width of 100 with a pivot of 0.25 runs from -25 to 75.
    return {-whole * _pivot, whole * (1.0F - _pivot)};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const auto [min, max] = rect();
    const auto corner = [this](float x, float y) { return transform().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

Rect RectTransform::ScreenBounds() const { return transform().LocalToWorld().Bounds(rect()); }

Vec2 RectTransform::ScreenToLocal(Vec2 screenPoint) const {
    return transform().LocalToWorld().Inverse().Point(screenPoint);
}

Vec2 RectTransform::LocalToScreen(Vec2 localPoint) const { return transform().LocalToWorld().Point(localPoint); }

bool RectTransform::ContainsScreenPoint(Vec2 screenPoint) const {
    const Affine toScreen = transform().LocalToWorld();
    // A scale of 0 leaves no inverse, and such a rectangle contains no point.
    return toScreen.Determinant() != 0 && rect().Contains(toScreen.Inverse().Point(screenPoint));
}

void RectTransform::OnLateUpdate() {
    // Catches a change of parent, which no setter here reports.
    if (_placedIn != ParentOf(object())) {
        Place();
    }
}

Rect RectTransform::ParentRect() const {
    const Object* parent = object().parent();
    const auto* outer = parent != nullptr ? parent->GetComponent<RectTransform>() : nullptr;
    // Without a parent rectangle the anchors all fall on the parent's origin, and stretching adds
    // nothing.
    return outer != nullptr ? outer->rect() : Rect{};
}

Vec2 RectTransform::AnchorPoint() const {
    const Rect outer = ParentRect();
    // The pivot also picks the point between the anchors: for a parent from -200 to 200 and
    // anchors 0.5 and 1, a pivot of 0.5 gives 100.
    return outer.min + outer.size() * (_anchors.min + _anchors.size() * _pivot);
}

void RectTransform::PlaceAt(Vec2 anchored) {
    MoveTo(anchored);
    for (const auto& child : object().children()) {
        // A child without a RectTransform ends the descent, so rectangles below it are not placed
        // from here.
        if (auto* inner = child->GetComponent<RectTransform>()) {
            inner->Place();
        }
    }
}

void RectTransform::MoveTo(Vec2 anchored) {
    _placement = {anchored, AnchorPoint() + anchored};
    _placedIn = ParentOf(object());
    transform().SetLocalPosition(_placement.local);
}

}  // namespace engine
