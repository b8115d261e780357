// Tweens a scroll view to one of its content's children: to the very end for the first and the last, else so that the
// child stands in the middle. Durations are game time.
#pragma once

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game::ScrollRectExtension {

/// Where a child stands among the content's active children.
enum class SiblingInContent { First, Normal, End };

SiblingInContent GetSiblingInContent(const engine::ScrollView& scrollRect, const engine::RectTransform& target);

/// Along each axis that scrolls.
void MoveToTarget(engine::ScrollView& scrollRect, const engine::RectTransform& target,
                  SiblingInContent siblingInContent, float durationScroll);
void MoveHorizontal(engine::ScrollView& scrollRect, const engine::RectTransform& target,
                    SiblingInContent siblingInContent, float durationScroll);
void MoveVertical(engine::ScrollView& scrollRect, const engine::RectTransform& target,
                  SiblingInContent siblingInContent, float durationScroll);

/// How much narrower than the screen 9:16 is; 1 on a screen that is no wider.
float Scaler();

/// Throws for a view without content.
engine::RectTransform& ContentOf(const engine::ScrollView& scrollRect);

}  // namespace game::ScrollRectExtension
