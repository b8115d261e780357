/*
 * Moves a scroll view's content by tweens, in one of two ways. The first and last child are
 * reached through the normalized position, which needs no measuring; a child in between is centred
 * by moving the content's anchored position by a distance from ScrollToCenter. The caller passes
 * in the kind of child, which GetSiblingInContent can work out. ContentOf guards the access to the
 * content.
 */
#include "core/util/scene/ScrollRectExtension.h"

#include "core/Engine.h"
#include "core/util/Require.h"
#include "core/util/ScreenShape.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiTweens.h"

namespace game::ScrollRectExtension {
namespace {

constexpr int X = 0;
constexpr int Y = 1;

void TweenNormalized(engine::ScrollView& view, int axis, float to, float seconds) {
    const auto get = [&view, axis] { return view.normalizedPosition()[axis]; };
    // Reads the position afresh and changes one axis, so that tweens on both axes can run together
    // without undoing each other. The view is held by reference and must outlive the tween.
    const auto set = [&view, axis](float value) {
        Vec2 position = view.normalizedPosition();
        position[axis] = value;
        view.SetNormalizedPosition(position);
    };
    tween::To(view, get, set, to, seconds);
}

/// How far to scroll for a child that begins `distance` from the content's start.
float ScrollToCenter(const engine::ScrollView& view, const engine::RectTransform& target, int axis, float distance) {
    const float visible = view.viewport().size()[axis];
    // Never below 0, as std::clamp needs ordered bounds; content smaller than the view does not
    // scroll.
    const float limit = std::max(0.0F, ContentOf(view).size()[axis] - visible);
    // With 400 visible of 1000, a child of 100 beginning at 500 gives 500 - 200 + 50 = 350, within
    // the limit of 600. One beginning at 50 gives -100, which becomes 0.
    return std::clamp(distance - visible / 2 + target.size()[axis] / 2, 0.0F, limit);
}

}  // namespace

SiblingInContent GetSiblingInContent(const engine::ScrollView& scrollRect, const engine::RectTransform& target) {
    const auto& children = ContentOf(scrollRect).object().children();
    const auto isActive = [](const auto& child) { return child->activeSelf(); };
    const auto first = std::ranges::find_if(children, isActive) - children.begin();
    // Counts the children up to and including the last active one, so its index is one less. With
    // children off, on, on, off, first is 1 and afterLast is 3. With none active it is 0, hence
    // the max below.
    const auto afterLast = children.rend() - std::find_if(children.rbegin(), children.rend(), isActive);

    // The index is within the target's own parent, so the target must be a direct child of the
    // content. A sole active child counts as First.
    const int index = target.object().siblingIndex();
    if (index == first) {
        return SiblingInContent::First;
    }
    return index == std::max<std::ptrdiff_t>(0, afterLast - 1) ? SiblingInContent::End : SiblingInContent::Normal;
}

void MoveToTarget(engine::ScrollView& scrollRect, const engine::RectTransform& target,
                  SiblingInContent siblingInContent, float durationScroll) {
    engine::Canvas::ForceLayout();
    if (scrollRect.horizontal) {
        MoveHorizontal(scrollRect, target, siblingInContent, durationScroll);
    }
    if (scrollRect.vertical) {
        MoveVertical(scrollRect, target, siblingInContent, durationScroll);
    }
}

void MoveHorizontal(engine::ScrollView& scrollRect, const engine::RectTransform& target,
                    SiblingInContent siblingInContent, float durationScroll) {
    if (siblingInContent != SiblingInContent::Normal) {
        TweenNormalized(scrollRect, X, siblingInContent == SiblingInContent::End ? 1 : 0, durationScroll);
        return;
    }
    // Sizes and positions are read next and must be current; this method can also be called
    // without MoveToTarget.
    engine::Canvas::ForceLayout();
    // The content moves left to reveal what lies to the right, hence the negative target.
    const float scroll = ScrollToCenter(scrollRect, target, X, std::abs(target.anchoredPosition().x));
    tween::AnchorMoveX(ContentOf(scrollRect), -scroll, durationScroll);
}

void MoveVertical(engine::ScrollView& scrollRect, const engine::RectTransform& target,
                  SiblingInContent siblingInContent, float durationScroll) {
    if (siblingInContent != SiblingInContent::Normal) {
        // Vertically 1 is the top, so the first child goes to 1 and the last to 0, the reverse of
        // the horizontal case.
        TweenNormalized(scrollRect, Y, siblingInContent == SiblingInContent::End ? 0 : 1, durationScroll);
        return;
    }
    engine::Canvas::ForceLayout();
    // Children lie at negative y below the top: -500 means 500 down. The content moves up by the
    // scroll, so its sign stays positive.
    const float scroll = ScrollToCenter(scrollRect, target, Y, -target.anchoredPosition().y);
    tween::AnchorMoveY(ContentOf(scrollRect), scroll, durationScroll);
}

float Scaler() { return ScreenShape::NarrowingFactor(); }

engine::RectTransform& ContentOf(const engine::ScrollView& scrollRect) {
    RequireArgument(static_cast<bool>(scrollRect.content), "The scroll view has no content");
    return *scrollRect.content;
}

}  // namespace game::ScrollRectExtension
